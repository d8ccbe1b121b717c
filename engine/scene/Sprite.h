// A picture in the scene, anchored at its middle. One whose picture is missing shows nothing.
#pragma once

#include "engine/render/Canvas.h"

namespace engine {

class Sprite : public Node {
public:
    static Sprite* create(const std::string& picture = "") { return make<Sprite>(picture); }
    explicit Sprite(const std::string& picture = "");

    // Also takes the picture's size. An empty name shows nothing.
    void setPicture(const std::string& name);
    const std::string& pictureName() const { return m_pictureName; }
    void setBlend(Blend blend) { m_brush.blend = blend; }
    void setGrey(bool grey) { m_brush.grey = grey; }

protected:
    void draw(Canvas& canvas, const DrawState& state) const override;

private:
    std::string m_pictureName;
    const Picture* m_picture = nullptr;
    Brush m_brush;
};

// Shows the pictures one after another on the sprite that runs it.
Action flipBook(std::vector<std::string> pictures, float secondsEach);

}  // namespace engine
