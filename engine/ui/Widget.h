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
    void setTouchable(bool touchable) { m_touchable = touchable; }
    void setSwallowsTouches(bool swallows) { m_swallows = swallows; }
    // A disabled widget takes no touch.
    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled) { m_enabled = enabled; }

    // Whether the point lies in the box and no panel round it keeps it from being touched there.
    bool isReachableAt(Vec2 windowPoint) const;

protected:
    bool takesTouches() const { return m_touchable && m_enabled && isShown(); }
    bool contains(Vec2 windowPoint) const;
    // Hears a claimed touch before the handler does.
    virtual void touched(TouchEvent, const Touch&) {}
    virtual bool shieldsChildrenAt(Vec2 /*windowPoint*/) const { return false; }
    // Also hears the touches that the widgets inside it swallow.
    void overhearChildren() { m_listener->overhears = true; }

private:
    bool press(const Touch& touch);
    void letGo(const Touch& touch, bool counts);
    bool isStillUnder(const Touch& touch) const;
    void report(TouchEvent event, const Touch& touch);

    Handler m_handler;
    TouchListener* m_listener;
    Rect m_boxWhenPressed;
    bool m_swallows = true;
    bool m_touchable = false;
    bool m_enabled = true;
};

// A picture, anchored at its middle and grey while it is disabled; not touchable at first.
class ImageView : public Widget {
public:
    static ImageView* create(const std::string& picture) { return make<ImageView>(picture); }
    explicit ImageView(const std::string& picture = "");

    // Also takes the picture's size.
    void setPicture(const std::string& name);
    const std::string& pictureName() const { return m_pictureName; }
    void setGrey(bool grey) { m_grey = grey; }

protected:
    void draw(Canvas& canvas, const DrawState& state) const override;

private:
    std::string m_pictureName;
    const Picture* m_picture = nullptr;
    bool m_grey = false;
};

// A picture that is touchable from the start.
class Button : public ImageView {
public:
    static Button* create(const std::string& picture) { return make<Button>(picture); }
    explicit Button(const std::string& picture = "");
};

// A box, anchored at its bottom left corner, that may be filled and may clip; not touchable at
// first.
class Panel : public Widget {
public:
    static Panel* create(Size size = {}) { return make<Panel>(size); }
    explicit Panel(Size size = {});

    void setFill(Color color) { m_fill = color; }
    // What is clipped away takes no touches either.
    void setClips(bool clips) { m_clips = clips; }

protected:
    void draw(Canvas& canvas, const DrawState& state) const override;
    void drawWithChildren(Canvas& canvas, const DrawState& state) const override;
    bool shieldsChildrenAt(Vec2 windowPoint) const override;

    static void fill(Canvas& canvas, const DrawState& state, const Rect& box, Color color);
    static void clipTo(Canvas& canvas, const DrawState& state, const Rect& box,
                       const std::function<void()>& content);

private:
    Color m_fill = kBlack.withAlpha(0);
    bool m_clips = false;
};

}  // namespace engine
