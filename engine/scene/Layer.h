// Nodes the size of the window. They are placed by their bottom left corner but scale and turn
// about their middle.
#pragma once

#include "engine/scene/Node.h"

namespace engine {

class Layer : public Node {
public:
    static Layer* create() { return make<Layer>(); }
    Layer();
    Transform toParent() const override;
};

// A layer filled with one colour; the colour's alpha is the layer's opacity.
class ColorLayer : public Layer {
public:
    static ColorLayer* create(Color color) { return make<ColorLayer>(color); }
    explicit ColorLayer(Color color = kBlack.withAlpha(0));

protected:
    void draw(Canvas& canvas, const DrawState& state) const override;
};

// The root of what is on stage.
class Scene : public Layer {
public:
    // A scene round one layer; an empty one when the layer is null.
    static Scene* holding(Node* layer);
};

}  // namespace engine
