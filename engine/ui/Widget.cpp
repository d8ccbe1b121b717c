/*
 * Turns what each widget's touch listener hears into reports, and draws pictures and panels. A
 * touch is claimed only where the widget can be reached, and its end counts only if the finger is
 * still over the widget. Each report goes to the widget's own touched first and then to the
 * handler.
 */
#include "engine/ui/Widget.h"

namespace engine {

// Widget

Widget::Widget()
    : m_listener(&listenToTouches({
          .began = [this](const Touch& touch) { return press(touch); },
          .moved = [this](const Touch& touch) { report(TouchEvent::Moved, touch); },
          .ended = [this](const Touch& touch) { letGo(touch, isStillUnder(touch)); },
          .cancelled = [this](const Touch& touch) { letGo(touch, false); },
          .shares = true,
      })) {}

bool Widget::contains(Vec2 windowPoint) const {
    return Rect{{0, 0}, size()}.contains(toLocal(windowPoint));
}

bool Widget::isReachableAt(Vec2 windowPoint) const {
    if (!contains(windowPoint)) return false;
    // Every ancestor is asked, not just the parent; nodes that are not widgets cannot shield and
    // are passed over.
    for (const Node* above = parent(); above; above = above->parent()) {
        const auto* widget = dynamic_cast<const Widget*>(above);
        if (widget && widget->shieldsChildrenAt(windowPoint)) return false;
    }
    return true;
}

bool Widget::press(const Touch& touch) {
    if (!takesTouches() || !isReachableAt(touch.position)) return false;
    // Taken before the report, since the handler may already resize or move the widget.
    m_boxWhenPressed = boxInWindow();
    // Copied at each press, so a changed setting counts from the next touch on.
    m_listener->swallows = m_swallows;
    report(TouchEvent::Began, touch);
    return true;
}

void Widget::letGo(const Touch& touch, bool counts) {
    report(counts ? TouchEvent::Ended : TouchEvent::Cancelled, touch);
}

// A button that shrinks when it is pressed must not slip out from under the finger.
bool Widget::isStillUnder(const Touch& touch) const {
    // Asked again at the end: a widget that was disabled or hidden during the touch gets
    // Cancelled.
    return takesTouches() &&
           (contains(touch.position) || m_boxWhenPressed.contains(touch.position));
}

void Widget::report(TouchEvent event, const Touch& touch) {
    touched(event, touch);
    // The copy lets a handler replace itself through onTouch while it is running.
    if (const Handler handler = m_handler) handler(this, event);
}

// ImageView

ImageView::ImageView(const std::string& picture) {
    setAnchor(kMiddle);
    setPicture(picture);
}

void ImageView::setPicture(const std::string& name) {
    m_pictureName = name;
    // An empty name shows nothing and leaves the size as it was.
    m_picture = name.empty() ? nullptr : pictures::get(name);
    if (m_picture) setSize(m_picture->size());
}

void ImageView::draw(Canvas& canvas, const DrawState& state) const {
    if (!m_picture) return;
    canvas.drawPicture(state, *m_picture, {{0, 0}, size()}, {.grey = m_grey || !isEnabled()});
}

// Button

Button::Button(const std::string& picture) : ImageView(picture) {
    setTouchable(true);
}

// Panel

Panel::Panel(Size size) {
    setSize(size);
}

void Panel::draw(Canvas& canvas, const DrawState& state) const {
    fill(canvas, state, {{0, 0}, size()}, m_fill);
}

void Panel::drawWithChildren(Canvas& canvas, const DrawState& state) const {
    if (!m_clips) return Node::drawWithChildren(canvas, state);
    clipTo(canvas, state, {{0, 0}, size()}, [&] { Node::drawWithChildren(canvas, state); });
}

bool Panel::shieldsChildrenAt(Vec2 windowPoint) const {
    // The same box that clipTo draws, so that touches and drawing agree on what is cut off.
    return m_clips && !contains(windowPoint);
}

void Panel::fill(Canvas& canvas, const DrawState& state, const Rect& box, Color color) {
    // Tests the colour before it is tinted; the default fill has alpha 0 and draws nothing.
    if (color.a > 0) canvas.fill({state.transform, modulate(color, state.tint)}, box);
}

void Panel::clipTo(Canvas& canvas, const DrawState& state, const Rect& box,
                   const std::function<void()>& content) {
    // The first function draws the shape to clip to. It uses the panel's transform, so the shape
    // turns and scales with the panel.
    canvas.clip([&] { canvas.fill({state.transform, kWhite}, box); }, content);
}

}  // namespace engine
