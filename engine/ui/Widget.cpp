#include "engine/ui/Widget.h"

namespace engine {
namespace {

const Picture* pictureOrNone(const std::string& name) {
    return name.empty() ? nullptr : pictures::get(name);
}

}  // namespace

// Widget

Widget::Widget()
    : m_listener(&listenToTouches({
          .began = [this](const Touch& touch) { return press(touch); },
          .moved = [this](const Touch& touch) { follow(touch); },
          .ended = [this](const Touch& touch) { letGo(touch, isStillUnder(touch)); },
          .cancelled = [this](const Touch& touch) { letGo(touch, false); },
          .shares = true,
      })) {}

bool Widget::contains(Vec2 windowPoint) const {
    return Rect{{0, 0}, size()}.contains(toLocal(windowPoint));
}

bool Widget::isReachableAt(Vec2 windowPoint) const {
    if (!contains(windowPoint)) return false;
    for (const Node* above = parent(); above; above = above->parent()) {
        const auto* widget = dynamic_cast<const Widget*>(above);
        if (widget && widget->shieldsChildrenAt(windowPoint)) return false;
    }
    return true;
}

bool Widget::press(const Touch& touch) {
    if (!takesTouches() || !isReachableAt(touch.position)) return false;
    m_pressed = true;
    m_boxWhenPressed = boxInWindow();
    m_listener->swallows = m_swallows;
    report(TouchEvent::Began, touch);
    return true;
}

void Widget::follow(const Touch& touch) {
    m_pressed = isStillUnder(touch);
    report(TouchEvent::Moved, touch);
}

void Widget::letGo(const Touch& touch, bool counts) {
    m_pressed = false;
    report(counts ? TouchEvent::Ended : TouchEvent::Cancelled, touch);
}

// A button that shrinks when it is pressed must not slip out from under the finger.
bool Widget::isStillUnder(const Touch& touch) const {
    return takesTouches() &&
           (contains(touch.position) || m_boxWhenPressed.contains(touch.position));
}

void Widget::report(TouchEvent event, const Touch& touch) {
    touched(event, touch);
    if (const Handler handler = m_handler) handler(this, event);
}

// ImageView

ImageView::ImageView(const std::string& picture) {
    setAnchor(kMiddle);
    setPicture(picture);
}

void ImageView::setPicture(const std::string& name) {
    m_pictureName = name;
    m_picture = pictureOrNone(name);
    if (m_picture && !m_insets) setSize(m_picture->size());
}

void ImageView::draw(Canvas& canvas, const DrawState& state) const {
    drawAs(canvas, state, nullptr, false);
}

void ImageView::drawAs(Canvas& canvas, const DrawState& state, const Picture* other,
                       bool grey) const {
    const Picture* picture = other ? other : m_picture;
    if (!picture) return;
    const Brush brush{m_brush.blend, m_brush.grey || grey};
    if (m_insets) {
        drawStretched(canvas, state, *picture, size(), *m_insets, brush);
    } else {
        canvas.drawPicture(state, *picture, {{0, 0}, size()}, brush);
    }
}

// Button

Button::Button(const std::string& picture) : ImageView(picture) {
    setTouchable(true);
}

void Button::setPressedPicture(const std::string& name) {
    m_pressedPicture = pictureOrNone(name);
}

void Button::setDisabledPicture(const std::string& name) {
    m_disabledPicture = pictureOrNone(name);
}

void Button::draw(Canvas& canvas, const DrawState& state) const {
    if (isEnabled()) {
        drawAs(canvas, state, isPressed() ? m_pressedPicture : nullptr, false);
    } else {
        drawAs(canvas, state, m_disabledPicture, !m_disabledPicture);
    }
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
    return m_clips && !contains(windowPoint);
}

void Panel::fill(Canvas& canvas, const DrawState& state, const Rect& box, Color color) {
    if (color.a > 0) canvas.fill({state.transform, modulate(color, state.tint)}, box);
}

void Panel::clipTo(Canvas& canvas, const DrawState& state, const Rect& box,
                   const std::function<void()>& content) {
    canvas.clip([&] { canvas.fill({state.transform, kWhite}, box); }, content);
}

}  // namespace engine
