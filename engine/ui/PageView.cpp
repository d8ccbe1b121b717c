#include <algorithm>
#include <cmath>

#include "engine/ui/ScrollView.h"

namespace engine {
namespace {

// A finger that leaves faster than this turns the page, however short its way was.
constexpr float kFlickSpeed = 500;
constexpr float kSnapSeconds = 0.3f;
constexpr float kSliver = 0.01f;

}  // namespace

PageView::PageView() {
    setDirection(Direction::Horizontal);
    setBounces(false);
}

void PageView::setSize(Size size) {
    ListView::setSize(size);
    jumpTo(m_page * pageLength());
}

Size PageView::arrange() {
    for (Node* page : items()) page->setSize(size());
    return ListView::arrange();
}

void PageView::jumpToPage(int index) {
    m_page = nearestIndex(index);
    jumpTo(m_page * pageLength());
}

void PageView::scrollToPage(int index, float seconds) {
    m_page = nearestIndex(index);
    travelTo(m_page * pageLength(), seconds);
}

void PageView::dragEnded() {
    const float place = scroller().offset() / std::max(pageLength(), 1.0f);
    const float speed = scroller().velocity();
    const float flicked = speed > 0 ? std::ceil(place) : std::floor(place);
    const int page = static_cast<int>(std::abs(speed) > kFlickSpeed ? flicked : std::round(place));
    if (m_page < 0 && page == 0) return travelTo(0, kSnapSeconds);  // still not turned
    scrollToPage(page, kSnapSeconds);
}

void PageView::cameToRest() {
    if (const auto handler = m_onTurned; handler && m_page >= 0) handler(m_page);
}

// While two pages show, what sticks out of one must not cover the other.
void PageView::drawItem(Canvas& canvas, const DrawState& state, const Node& page) const {
    const float lengthInView = -distanceFromView(page);
    if (lengthInView > pageLength() - kSliver) {
        page.render(canvas, state);
    } else if (lengthInView > kSliver) {
        clipTo(canvas, state, page.boxInParent(), [&] { page.render(canvas, state); });
    }
}

}  // namespace engine
