/*
 * Moves a container of children behind a clipped view, by finger or by call. `m_scroller` holds
 * the offset and the kind of motion; this code feeds it touches and time, and placeContainer()
 * turns its offset into a position. A drag or a travel starts a timer that runs advance() until
 * the scroller rests. Changes of size, inner size or direction go through refit(), which measures
 * the content anew.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Stage.h"

namespace engine {
namespace {

using Motion = Scroller::Motion;

constexpr const char* kMotionTimer = "scrolling";
// A finger that has moved less than this is still tapping.
constexpr float kTapSlop = 14;
// A touch on a view that glides faster than this only stops it.
constexpr float kCatchSpeed = 200;
// Rounding may leave the offset just short of an end, so this close counts as there.
constexpr float kEndTolerance = 0.5f;

constexpr float kBarThickness = 6;
constexpr float kBarMargin = 5;
constexpr float kShortestBar = 40;

}  // namespace

// Leaves it to the view which of its children are worth drawing.
class ScrollView::Container : public Node {
public:
    explicit Container(const ScrollView& view) : m_view(view) {}

protected:
    void drawWithChildren(Canvas& canvas, const DrawState& state) const override {
        for (const Node* item : children()) m_view.drawItem(canvas, state, *item);
    }

private:
    const ScrollView& m_view;
};

// The container gets the view while that is still being constructed, so it may only store the
// reference at this point.
ScrollView::ScrollView() : m_container(add(make<Container>(*this))) {
    setTouchable(true);
    setClips(true);
    setCascadeOpacity(true);
    overhearChildren();
}

// What is inside the container wins over the view's own children.
Node* ScrollView::findPath(std::string_view path) const {
    Node* inside = m_container->find(path);
    return inside ? inside : Node::findPath(path);
}

// Shape

void ScrollView::setSize(Size size) {
    Node::setSize(size);
    refit();
}

void ScrollView::setDirection(Direction direction) {
    m_direction = direction;
    refit();
}

void ScrollView::setInnerSize(Size size) {
    m_innerSize = size;
    refit();
}

// The order matters: the container's size and the scroller's lengths must both be set before
// placeContainer() reads them.
void ScrollView::refit() {
    const Size content = arrange();
    m_container->setSize(content == Size{} ? size() : content);
    m_scroller.setLengths(lengthOf(size()), lengthOf(content));
    placeContainer();
}

void ScrollView::placeContainer() {
    // With y upwards, a content of 1000 in a view of 400 sits at -600 to show its top; an offset
    // of 600 brings it to 0 and shows its bottom.
    const float topAligned = size().height - m_container->size().height;
    const float offset = m_scroller.offset();
    m_container->setPosition(isVertical() ? Vec2(0, topAligned + offset) : Vec2(-offset, 0));
}

// Dragging

bool ScrollView::shieldsChildrenAt(Vec2 windowPoint) const {
    const bool flying =
        m_scroller.motion() == Motion::Gliding && std::abs(m_scroller.velocity()) > kCatchSpeed;
    return flying || Panel::shieldsChildrenAt(windowPoint);
}

void ScrollView::touched(TouchEvent event, const Touch& touch) {
    switch (event) {
        case TouchEvent::Began: m_scroller.brake(); break;
        // A view that stops taking touches in the middle of a drag ends it at the next movement.
        case TouchEvent::Moved: takesTouches() ? drag(touch) : endDrag(); break;
        case TouchEvent::Ended:
        case TouchEvent::Cancelled: endDrag(); break;
    }
}

void ScrollView::drag(const Touch& touch) {
    // The whole way since the touch began, not the last step. Both points are converted, so the
    // distance is in the view's own units.
    const Vec2 movement = toLocal(touch.position) - toLocal(touch.start);
    const float along = std::abs(onwards(movement));
    const float across = std::abs(isVertical() ? movement.x : movement.y);
    // The way along must also be no shorter than the way across: 20 along and 25 across doesn't
    // start a drag, though a later movement of the same touch still can.
    if (!m_dragged && along > kTapSlop && along >= across) beginDrag();
    if (m_scroller.motion() != Motion::Held) return;
    m_scroller.pull(onwards(movement));
    showOffset();
    notify(ScrollEvent::Scrolling);
}

void ScrollView::beginDrag() {
    m_dragged = true;
    // Lets each drag report an end again, even if the view is already there.
    m_endReached.reset();
    m_scroller.grab();
    keepMoving();
    stage().seizeTouch(*this);
    notify(ScrollEvent::Began);
}

void ScrollView::endDrag() {
    // A tap that never became a drag stops here, so Ended is only sent after Began.
    if (!std::exchange(m_dragged, false)) return;
    if (m_scroller.motion() == Motion::Held) dragEnded();
    notify(ScrollEvent::Ended);
}

// Leaving the stage closes a drag without sending Ended, but still lets go of the scroller.
void ScrollView::onExit() {
    Panel::onExit();
    m_dragged = false;
    if (m_scroller.motion() == Motion::Held) dragEnded();
}

// Moving

void ScrollView::jumpTo(float offset) {
    m_scroller.jumpTo(offset);
    // This cuts off any motion under way, and cameToRest() isn't called for it.
    unschedule(kMotionTimer);
    showOffset();
}

void ScrollView::travelTo(float offset, float seconds) {
    m_scroller.travelTo(offset, seconds);
    keepMoving();
}

void ScrollView::keepMoving() {
    schedule(kMotionTimer, 0, [this](float seconds) { advance(seconds); });
}

void ScrollView::advance(float seconds) {
    m_scroller.advance(seconds);
    showOffset();
    // Read after showOffset(), whose handler may have set the view moving again. A held view isn't
    // resting, so the timer runs on during a drag.
    if (m_scroller.motion() != Motion::Resting) return;
    unschedule(kMotionTimer);
    cameToRest();
}

void ScrollView::showOffset() {
    placeContainer();
    std::optional<ScrollEvent> end;
    if (m_scroller.offset() > m_scroller.range() - kEndTolerance) end = ScrollEvent::ReachedEnd;
    // Checked last, so content too short to scroll counts as being at its start.
    if (m_scroller.offset() < kEndTolerance) end = ScrollEvent::ReachedStart;
    // Notifies on arrival only: with a range of 600, passing 599.5 reports the end once, until the
    // offset has left that zone or a new drag begins.
    if (std::exchange(m_endReached, end) != end && end) notify(*end);
}

void ScrollView::notify(ScrollEvent event) {
    // Called through a copy, as the handler may replace `m_onScroll` while it runs.
    if (const auto handler = m_onScroll) handler(event);
}

// Drawing

float ScrollView::distanceFromView(const Node& item) const {
    const Rect box = item.boxInParent();
    const Vec2 apart = m_container->position() + box.centre() - size().centre();
    // Below 0 when part of the item is in view: an item of 100 centred at 430 in a view of 400
    // gives 230 - 250 = -20, so 20 of it shows.
    return std::abs(onwards(apart)) - (lengthOf(box.size) + lengthOf(size())) / 2;
}

// An item's children may stick out of it, so it is drawn until it is its own length out of view.
// One without a size could reach anywhere.
void ScrollView::drawItem(Canvas& canvas, const DrawState& state, const Node& item) const {
    const float reach = lengthOf(item.size());
    if (reach == 0 || distanceFromView(item) < reach) item.render(canvas, state);
}

void ScrollView::drawWithChildren(Canvas& canvas, const DrawState& state) const {
    Panel::drawWithChildren(canvas, state);
    // Drawn after the children, so the bar lies on top. The test also keeps barBox() from dividing
    // by a range of 0.
    if (m_scroller.range() > 0) fill(canvas, state, barBox(), m_barColor);
}

Rect ScrollView::barBox() const {
    const float view = lengthOf(size());
    const float track = view - 2 * kBarMargin;
    // The bar takes the share of its track that the view takes of the content: with a view of 400
    // and a range of 600, 390 * 400 / 1000 = 156.
    const float length = std::max(track * view / (view + m_scroller.range()), kShortestBar);
    // Clamped, so content pulled past its end doesn't push the bar off its track.
    const float share = std::clamp(m_scroller.offset() / m_scroller.range(), 0.0f, 1.0f);
    const float start = kBarMargin + (track - length) * share;
    if (!isVertical()) return {{start, kBarMargin}, {length, kBarThickness}};
    return {{size().width - kBarMargin - kBarThickness, view - start - length},
            {kBarThickness, length}};
}

}  // namespace engine
