// Views that drag, glide and spring back as on a phone: a plain one, a list of items, and a pager
// that snaps. What they hold lies in their container. Of nested views, the first one along whose
// axis the finger clearly moves takes the touch from everyone else.
#pragma once

#include "engine/ui/Scroller.h"
#include "engine/ui/Widget.h"

namespace engine {

enum class Direction { Vertical, Horizontal };

// The first three follow the finger's drag. The start is the top or the left; an end is reported
// however the view got there.
enum class ScrollEvent { Began, Scrolling, Ended, ReachedStart, ReachedEnd };

class ScrollView : public Panel {
public:
    ScrollView();

    Node* container() const { return m_container; }
    void setSize(Size size) override;
    void setDirection(Direction direction);
    // In a list, the least room that the items take.
    void setInnerSize(Size size);
    void setBounces(bool bounces) { m_scroller.setBounces(bounces); }
    // The bar always shows while the colour's alpha is above 0.
    void setScrollBar(Color color) { m_barColor = color; }
    void onScroll(std::function<void(ScrollEvent)> handler) { m_onScroll = std::move(handler); }

    void onExit() override;

protected:
    Node* findPath(std::string_view path) const override;
    void drawWithChildren(Canvas& canvas, const DrawState& state) const override;
    bool shieldsChildrenAt(Vec2 windowPoint) const override;
    void touched(TouchEvent event, const Touch& touch) override;

    // Lays out what the view holds, and returns the size of it.
    virtual Size arrange() { return m_innerSize; }
    virtual void drawItem(Canvas& canvas, const DrawState& state, const Node& item) const;
    virtual void dragEnded() { m_scroller.letGo(); }
    virtual void cameToRest() {}

    bool isVertical() const { return m_direction == Direction::Vertical; }
    float lengthOf(Size size) const { return isVertical() ? size.height : size.width; }
    // The part of a movement of the content that scrolls the view onwards.
    float onwards(Vec2 movement) const { return isVertical() ? movement.y : -movement.x; }
    // How far a child of the container lies outside the view; negative when they overlap.
    float distanceFromView(const Node& item) const;
    Size innerSize() const { return m_innerSize; }
    const Scroller& scroller() const { return m_scroller; }

    void refit();
    void jumpTo(float offset);
    void travelTo(float offset, float seconds);

private:
    class Container;

    void drag(const Touch& touch);
    void beginDrag();
    void endDrag();
    void keepMoving();
    void advance(float seconds);
    void placeContainer();
    void showOffset();
    void notify(ScrollEvent event);
    Rect barBox() const;

    Node* m_container;
    Scroller m_scroller;
    Direction m_direction = Direction::Vertical;
    Size m_innerSize;
    Color m_barColor = kBlack.withAlpha(0);
    bool m_dragged = false;
    std::optional<ScrollEvent> m_endReached;
    std::function<void(ScrollEvent)> m_onScroll;
};

class ListView : public ScrollView {
public:
    Node* append(Node* item);
    void clear();
    int itemCount() const;
    Node* item(int index) const;  // null outside the list
    void setGap(float gap);

    // Brings the item's point `itemAnchor` to the view's point `viewAnchor`, as far as the list's
    // ends allow; both are fractions of a size.
    void jumpToItem(int index, Vec2 viewAnchor = kMiddle, Vec2 itemAnchor = kMiddle);
    void scrollToItem(int index, float seconds, Vec2 viewAnchor = kMiddle,
                      Vec2 itemAnchor = kMiddle);

protected:
    Size arrange() override;
    // Without those that have removed themselves.
    std::vector<Node*> items() const;
    int nearestIndex(int index) const;

private:
    float offsetOfItem(int index, Vec2 viewAnchor, Vec2 itemAnchor);

    std::vector<Weak<Node>> m_items;
    float m_gap = 0;
};

// Every page, hidden or not, is as large as the view.
class PageView : public ListView {
public:
    PageView();
    void setSize(Size size) override;

    // -1 until it has first been turned.
    int currentPage() const { return m_page; }
    void jumpToPage(int index);
    // Takes over from a finger that is dragging.
    void scrollToPage(int index, float seconds = 0.3f);
    // Called when a drag or `scrollToPage` has come to rest on a page.
    void onTurned(std::function<void(int page)> handler) { m_onTurned = std::move(handler); }

protected:
    Size arrange() override;
    void drawItem(Canvas& canvas, const DrawState& state, const Node& page) const override;
    void dragEnded() override;
    void cameToRest() override;

private:
    float pageLength() const { return lengthOf(size()); }

    int m_page = -1;
    std::function<void(int page)> m_onTurned;
};

}  // namespace engine
