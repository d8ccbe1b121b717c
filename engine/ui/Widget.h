// Things to press. A widget that is touchable claims the touches that begin inside its box and
// tells its handler how they go; inside a scrolling view it is cancelled once the view drags.
#pragma once

#include "engine/scene/Sprite.h"

namespace engine {

class Widget : public Node {
public:
    using Handler = std::function<void(Widget* sender, TouchEvent event)>;

    Widget();

    // A touch that is let go outside the box is Cancelled, not Ended.
    void onTouch(Handler handler) { m_handler = std::move(handler); }
    bool isTouchable() const { return m_touchable; }
    void setTouchable(bool touchable);
    void setSwallowsTouches(bool swallows);
    // A disabled widget takes no touch.
    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled) { m_enabled = enabled; }

private:
    Handler m_handler;
    bool m_touchable = false;
    bool m_enabled = true;
};

// A picture, anchored at its middle; not touchable at first.
class ImageView : public Widget {
public:
    static ImageView* create(const std::string& picture) { return make<ImageView>(picture); }
    explicit ImageView(const std::string& picture = "");

    // Also takes the picture's size, unless it has insets.
    void setPicture(const std::string& name);
    const std::string& pictureName() const;
    void setInsets(Insets insets);
    void setGrey(bool grey);
};

// A touchable picture that is grey while it is disabled.
class Button : public ImageView {
public:
    static Button* create(const std::string& picture) { return make<Button>(picture); }
    explicit Button(const std::string& picture = "");

    // Until it has one of its own, a pressed button shows its normal picture.
    void setPressedPicture(const std::string& name);
};

// A box, anchored at its bottom left corner, that may be filled and may clip; not touchable at
// first.
class Panel : public Widget {
public:
    static Panel* create(Size size = {}) { return make<Panel>(size); }
    explicit Panel(Size size = {});

    void setFill(Color color);
    void setClips(bool clips);
};

}  // namespace engine
