/*
 * Lays items out one after another and scrolls to them by index. Items that were removed, or moved
 * to another parent, are filtered out whenever the list is read, so indexes count only those
 * present. Changing the items or the gap calls refit(), which has arrange() place the items and
 * tell the size of the content.
 */
#include <algorithm>

#include "engine/ui/ScrollView.h"

namespace engine {

Node* ListView::append(Node* item) {
    if (!item) return nullptr;
    // Drops entries whose node is gone, and the item itself, so that appending an item again moves
    // it to the end.
    std::erase_if(m_items, [item](Node* old) { return !old || old == item; });
    m_items.emplace_back(container()->add(item, item->z()));
    refit();
    return item;
}

void ListView::clear() {
    for (Node* item : items()) item->remove();
    m_items.clear();
    refit();
}

void ListView::setGap(float gap) {
    m_gap = gap;
    refit();
}

std::vector<Node*> ListView::items() const {
    std::vector<Node*> present;
    for (Node* item : m_items) {
        if (item && item->parent() == container()) present.push_back(item);
    }
    return present;
}

int ListView::itemCount() const {
    return static_cast<int>(items().size());
}

Node* ListView::item(int index) const {
    const std::vector<Node*> all = items();
    return index >= 0 && index < std::ssize(all) ? all[index] : nullptr;
}

int ListView::nearestIndex(int index) const {
    // The lower bound is applied last, so an empty list gives 0 rather than -1; item(0) is then
    // null.
    return std::max(0, std::min(index, itemCount() - 1));
}

Size ListView::arrange() {
    const std::vector<Node*> all = items();
    // Starting one gap short leaves gaps between items only: three of length 100 with a gap of 10
    // need -10 + 3 * 110 = 320.
    float needed = -m_gap;
    for (const Node* item : all) needed += lengthOf(item->size()) + m_gap;
    const float length = std::max({needed, lengthOf(innerSize()), lengthOf(size())});

    float start = 0;
    for (Node* item : all) {
        const Size itemSize = item->size();
        const float middle = start + lengthOf(itemSize) / 2;
        // y points up, so a vertical list counts down from its length: with 320, the first item of
        // 100 is centred at 270.
        const Vec2 centre = isVertical() ? Vec2(size().width / 2, length - middle)
                                         : Vec2(middle, size().height / 2);
        const Vec2 anchor = item->anchor() - kMiddle;
        // A position is where the anchor goes, so the anchor's distance from the middle is added
        // to the centre.
        item->setPosition(centre + itemSize.at(anchor.x, anchor.y));
        start += lengthOf(itemSize) + m_gap;
    }
    return isVertical() ? Size{size().width, length} : Size{length, size().height};
}

float ListView::offsetOfItem(int index, Vec2 viewAnchor, Vec2 itemAnchor) {
    refit();  // items may have changed their size since they were appended
    const Node* target = item(nearestIndex(index));
    if (!target) return 0;
    const Vec2 anchor = itemAnchor - target->anchor();
    const Vec2 point =
        container()->position() + target->position() + target->size().at(anchor.x, anchor.y);
    // The container's position already includes the current offset, so the distance between the
    // two points is how much further to scroll.
    return scroller().offset() + onwards(size().at(viewAnchor.x, viewAnchor.y) - point);
}

void ListView::jumpToItem(int index, Vec2 viewAnchor, Vec2 itemAnchor) {
    jumpTo(offsetOfItem(index, viewAnchor, itemAnchor));
}

void ListView::scrollToItem(int index, float seconds, Vec2 viewAnchor, Vec2 itemAnchor) {
    travelTo(offsetOfItem(index, viewAnchor, itemAnchor), seconds);
}

}  // namespace engine
