/*
 * Gives layers the window's size and a middle anchor, and cancels the shift that this anchor would
 * cause.
 */
#include "engine/scene/Layer.h"

#include "engine/render/Canvas.h"
#include "engine/scene/Stage.h"

namespace engine {

Layer::Layer() {
    Node::setSize(windowSize());
    setAnchor(kMiddle);
}

Transform Layer::toParent() const {
    Transform transform = Node::toParent();
    // For 800 by 600 this adds (400, 300), just what the anchor took off at scale 1.
    transform[2] += glm::vec3(size().at(anchor().x, anchor().y), 0);
    return transform;
}

ColorLayer::ColorLayer(Color color) {
    setColor(color);
    // setColor ignores alpha, so it is passed on separately.
    setOpacity(color.a);
}

void ColorLayer::draw(Canvas& canvas, const DrawState& state) const {
    canvas.fill(state, {{0, 0}, size()});
}

Scene* Scene::holding(Node* layer) {
    Scene* scene = make<Scene>();
    scene->add(layer);
    return scene;
}

}  // namespace engine
