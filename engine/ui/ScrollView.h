// Views that drag, glide and spring back as on a phone: a plain one, a list of items, and a pager
// that snaps. What they hold lies in their container.
#pragma once

#include "engine/ui/Widget.h"

namespace engine {

enum class Direction { Vertical, Horizontal };

enum class ScrollEvent { Began, Scrolling, Ended, ReachedStart, ReachedEnd };

class ScrollView : public Panel {
public:
    ScrollView();

    Node* container() const;
    void setDirection(Direction direction);
    void setInnerSize(Size size);
    void setBounces(bool bounces);
    // The bar always shows while the colour's alpha is above 0.
    void setScrollBar(Color color);
    void onScroll(std::function<void(ScrollEvent)> handler);
};

class ListView : public ScrollView {
public:
    Node* append(Node* item);
    void removeItem(int index);
    void clear();
    int itemCount() const;
    Node* item(int index) const;  // null outside the list
    int indexOf(const Node* item) const;

    // Brings the item's point `itemAnchor` to the view's point `viewAnchor`, as far as the list's
    // ends allow; both are fractions of a size.
    void jumpToItem(int index, Vec2 viewAnchor = kMiddle, Vec2 itemAnchor = kMiddle);
    void scrollToItem(int index, float seconds, Vec2 viewAnchor = kMiddle,
                      Vec2 itemAnchor = kMiddle);
};

class PageView : public ListView {
public:
    // -1 until it has first been turned.
    int currentPage() const;
    void jumpToPage(int index);
    void scrollToPage(int index, float seconds = 0.3f);
    void onTurned(std::function<void(int page)> handler);
};

}  // namespace engine
