/*
 * Draws the children through the canvas's clip, shaped by a stencil that is held apart from the
 * child list and so has to be taken on and off stage by hand.
 */
#include "engine/scene/ClippingNode.h"

#include "engine/render/Canvas.h"

namespace engine {

ClippingNode::ClippingNode(Node* stencil) {
    setStencil(stencil);
}

void ClippingNode::setStencil(Node* stencil) {
    if (stencil == m_stencil) return;
    if (m_stencil) {
        m_stencil->keepForFrame();
        m_stencil->setOnStage(false);
    }
    m_stencil = stencil;
    takeStencilAlong();
}

void ClippingNode::takeStencilAlong() {
    if (m_stencil) m_stencil->setOnStage(isOnStage());
}

void ClippingNode::drawWithChildren(Canvas& canvas, const DrawState& state) const {
    if (!m_stencil) return Node::drawWithChildren(canvas, state);
    // The stencil gets this node's transform but a white tint, so fading the node leaves the
    // clipped shape alone.
    canvas.clip([&] { m_stencil->render(canvas, {state.transform}); },
                [&] { Node::drawWithChildren(canvas, state); }, m_alphaThreshold, m_inverted);
}

}  // namespace engine
