// Shows its children only where its stencil is opaque or, inverted, only where it isn't.
// The stencil lies in this node's space, is never seen itself, and runs actions like a child.
#pragma once

#include "engine/scene/Node.h"

namespace engine {

class ClippingNode : public Node {
public:
    static ClippingNode* create(Node* stencil = nullptr) { return make<ClippingNode>(stencil); }
    explicit ClippingNode(Node* stencil = nullptr);

    Node* stencil() const { return m_stencil; }
    void setStencil(Node* stencil);
    void setInverted(bool inverted) { m_inverted = inverted; }
    void setAlphaThreshold(float threshold) { m_alphaThreshold = threshold; }

    void onEnter() override { takeStencilAlong(); }
    void onExit() override { takeStencilAlong(); }

protected:
    void drawWithChildren(Canvas& canvas, const DrawState& state) const override;

private:
    void takeStencilAlong();

    Ptr<Node> m_stencil;
    bool m_inverted = false;
    float m_alphaThreshold = 0;
};

}  // namespace engine
