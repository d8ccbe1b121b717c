/*
 * Drives a vertical list inside a horizontal pager with a simulated finger, and checks where both
 * come to rest, which rows were pressed and which events came. The stage advances a frame after
 * each move, so the speed at release depends on how a slide is spread over frames and on the rest
 * before the lift. Rows, list and pager write to shared vectors, which gather over a whole test
 * unless it clears them.
 */
#include "engine/ui/ScrollView.h"

#include "tests/engine/StageTest.h"

using namespace engine;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;

namespace {

// Counts the filled boxes that are drawn, leaving out the masks of clips.
struct CountingCanvas : Canvas {
    float density() const override { return 1; }
    void drawPart(const DrawState&, const Picture&, const Rect&, const Corners&, Brush) override {}
    void fill(const DrawState&, const Rect&) override { ++boxes; }
    void clip(const std::function<void()>&, const std::function<void()>& content, float,
              bool) override {
        content();
    }

    int boxes = 0;
};

// A pager of three pages over the window. The first holds a list, 500 high, of 20 rows to press.
class ScrollViewTest : public StageTest {
protected:
    static constexpr float kRow = 100;
    static constexpr float kPage = 720;

    ScrollViewTest() {
        pager->setSize(windowSize());
        for (int i = 0; i < 3; ++i) pager->append(Panel::create());
        pager->onTurned([this](int page) { turns.push_back(page); });
        pager->item(0)->add(list, 0, {0, 300});
        list->setSize({kPage, 5 * kRow});
        list->onScroll([this](ScrollEvent event) {
            if (event != ScrollEvent::Scrolling) events.push_back(event);
        });
        for (int i = 0; i < 20; ++i) list->append(row(i));
    }

    Panel* row(int number) {
        Panel* row = Panel::create({kPage, kRow});
        row->setFill(kWhite);
        row->setTouchable(true);
        row->onTouch([this, number](Widget*, TouchEvent event) {
            if (event == TouchEvent::Ended) clicked.push_back(number);
            if (event == TouchEvent::Cancelled) cancelled.push_back(number);
        });
        return row;
    }

    void press(Vec2 point) { stage().touch(TouchEvent::Began, finger = point); }
    void lift() { stage().touch(TouchEvent::Ended, finger); }
    void slide(Vec2 by, int frames = 10) {
        for (int i = 0; i < frames; ++i) {
            stage().touch(TouchEvent::Moved, finger += by / static_cast<float>(frames));
            stage().advance(kFrame);
        }
    }
    // Begins over row 2: the list spans y from 300 to 800 with row 0 on top, so row 2 lies from
    // 500 to 600. A rest before the lift lets the speed die down; without one the content glides
    // on.
    void drag(Vec2 by, int frames, float rest) {
        press({400, 550});
        slide(by, frames);
        wait(rest);
        lift();
    }
    void dragSlowly(Vec2 by) { drag(by, 10, 0.5f); }
    void flick(Vec2 by) { drag(by, 4, 0); }

    // Twenty rows less the five in view leave 15 to scroll, so the container goes from y -1500 at
    // the list's start, read as 0, to y 0 at its end, read as 1500.
    float scrolled() const { return list->container()->position().y + 15 * kRow; }
    float paged() const { return -pager->container()->position().x; }
    static int boxesDrawn() {
        CountingCanvas canvas;
        stage().render(canvas);
        return canvas.boxes;
    }

    PageView* pager = scene->add(make<PageView>());
    ListView* list = make<ListView>();
    Vec2 finger{};
    std::vector<int> clicked, cancelled, turns;
    std::vector<ScrollEvent> events;
};

TEST_F(ScrollViewTest, AShakyTapPressesAButtonButADragCancelsIt) {
    dragSlowly({5, 8});
    EXPECT_THAT(clicked, ElementsAre(2));
    EXPECT_EQ(scrolled(), 0);

    dragSlowly({0, 230});
    wait(1);
    EXPECT_THAT(clicked, ElementsAre(2));
    EXPECT_THAT(cancelled, ElementsAre(2));
    EXPECT_NEAR(scrolled(), 230, 1);
    EXPECT_THAT(events, ElementsAre(ScrollEvent::Began, ScrollEvent::Ended));
}

TEST_F(ScrollViewTest, AButtonCountsOnlyWhenLetGoOverItThoughItMayHaveShrunk) {
    Panel* button = scene->add(row(99), 1);
    press({700, 90});
    // At 0.8 the 720 wide button spans just 576, yet a lift at x 700 still has to count.
    button->setScale(0.8f);
    lift();
    EXPECT_THAT(clicked, ElementsAre(99));

    press({10, 10});
    slide({0, 200});
    lift();
    EXPECT_THAT(cancelled, ElementsAre(99));

    button->setEnabled(false);
    tap({10, 10});
    EXPECT_THAT(clicked, ElementsAre(99));
}

TEST_F(ScrollViewTest, AFlickGlidesOnAndATouchCatchesItWithoutPressing) {
    flick({0, 120});
    wait(0.2f);
    const float caughtAt = scrolled();
    // The finger itself covered 120, so the rest is glide.
    EXPECT_GT(caughtAt, 250);
    tap({400, 550});
    wait(1);
    EXPECT_EQ(scrolled(), caughtAt);
    EXPECT_THAT(clicked, IsEmpty());
}

TEST_F(ScrollViewTest, ItSpringsBackFromBothEndsAtAnyFrameRate) {
    for (const float step : {kFrame, 0.25f}) {
        list->jumpToItem(0);
        dragSlowly({0, -200});
        // Pulled past its start, the list follows the finger's 200 only in part.
        EXPECT_THAT(scrolled(), testing::AllOf(testing::Lt(-40), testing::Gt(-150)));
        wait(2, step);
        EXPECT_EQ(scrolled(), 0);

        events.clear();
        flick({0, 600});
        wait(3, step);
        EXPECT_EQ(scrolled(), 15 * kRow);
        EXPECT_THAT(events,
                    ElementsAre(ScrollEvent::Began, ScrollEvent::Ended, ScrollEvent::ReachedEnd));
    }
    list->setBounces(false);
    dragSlowly({0, 200});
    EXPECT_EQ(scrolled(), 15 * kRow);
}

TEST_F(ScrollViewTest, TheFirstClearDirectionWins) {
    press({600, 550});
    slide({-10, 100});
    // The upward slide has given the gesture to the list, so even 500 sideways must leave the
    // pager still.
    slide({-500, 0});
    EXPECT_EQ(paged(), 0);
    wait(0.5f);
    lift();

    press({600, 550});
    slide({-100, 10});
    slide({0, 300});
    EXPECT_NEAR(paged(), 100, 0.01f);
    // Still the 100 of the first gesture: the 300 upwards came after the pager had taken the
    // second one.
    EXPECT_NEAR(scrolled(), 100, 1);
}

TEST_F(ScrollViewTest, ADragOutlivesItsButtonButDoesNotPassThroughACover) {
    press({400, 550});
    // Takes away the row under the finger; the drag has to go on and end without it.
    list->item(2)->remove();
    wait(0.1f);
    slide({0, 100});
    lift();
    EXPECT_THAT(events, Contains(ScrollEvent::Ended));

    pager->item(0)->add(Layer::create())->swallowTouches();
    flick({-300, 0});
    EXPECT_EQ(paged(), 0);
}

TEST_F(ScrollViewTest, WhatIsOutOfViewIsNeitherTouchedNorDrawn) {
    // Row 5 would lie here, from y 200 to 300, just below the list's lower edge.
    tap({400, 250});
    EXPECT_THAT(clicked, IsEmpty());
    EXPECT_EQ(boxesDrawn(), 6);
    pager->jumpToPage(1);
    EXPECT_EQ(boxesDrawn(), 0);
}

TEST_F(ScrollViewTest, AListBringsAnItemToAPlaceAsFarAsItsEndsAllow) {
    // Measured from the top of the content, the middle of row 10 is at 1050 and that of the view
    // at 250, which gives 800. In the second case the point 0.9 up the row, at 1010, goes to the
    // view's lower edge at 500, which gives 510. Row 19 would need 1700 but stops at 1500, and an
    // index out of range ends at the nearer end.
    const struct {
        int index;
        Vec2 viewAnchor, itemAnchor;
        float scrolled;
    } cases[] = {{10, kMiddle, kMiddle, 800},
                 {10, {0, 0}, {0.5f, 0.9f}, 510},
                 {19, kMiddle, kMiddle, 1500},
                 {-3, kMiddle, kMiddle, 0},
                 {50, {0, 1}, {0, 1}, 1500}};
    for (const auto& c : cases) {
        list->jumpToItem(c.index, c.viewAnchor, c.itemAnchor);
        EXPECT_NEAR(scrolled(), c.scrolled, 0.01f) << c.index;
    }
    list->scrollToItem(10, 0.5f);
    wait(0.6f);
    tap({400, 550});
    EXPECT_THAT(clicked, ElementsAre(10));

    list->clear();
    list->append(row(77));
    // A lone row sits at the top of the view, from y 700 to 800, wherever the list was scrolled
    // before.
    tap({400, 790});
    EXPECT_THAT(clicked, ElementsAre(10, 77));
}

TEST_F(ScrollViewTest, APagerSnapsToTheNearestPageOrTurnsOnAFlick) {
    pager->item(1)->setVisible(false);
    // Half a page is 360, so a slow drag of 200 falls back and one of 380 turns. A flick of 100 is
    // enough, except at an end. The page reads -1 until the first turn, and the hidden page 1
    // still keeps its place.
    const struct {
        float by;
        bool flicked;
        int page;
    } steps[] = {{-200, false, -1}, {300, true, -1}, {-380, false, 1}, {-100, true, 2},
                 {-300, true, 2},   {200, false, 2}, {100, true, 1}};
    for (const auto& step : steps) {
        step.flicked ? flick({step.by, 0}) : dragSlowly({step.by, 0});
        wait(0.5f);
        EXPECT_EQ(pager->currentPage(), step.page) << step.by;
        EXPECT_EQ(paged(), std::max(step.page, 0) * kPage) << step.by;
    }
    // Settling on page 2 again is reported again, so the flick past the end and the drag of 200
    // add a 2 each.
    EXPECT_THAT(turns, ElementsAre(1, 2, 2, 2, 1));
}

TEST_F(ScrollViewTest, ScrollingToAPageTakesOverFromTheFinger) {
    pager->onScroll([this](ScrollEvent event) { events.push_back(event); });
    press({600, 550});
    slide({-100, 0});
    pager->scrollToPage(2, 0.6f);
    // The finger is still down, but its moves must neither steer nor end the scroll to page 2.
    slide({150, 0});
    EXPECT_THAT(events, Not(Contains(ScrollEvent::Ended)));
    lift();
    wait(1);
    EXPECT_THAT(events, Contains(ScrollEvent::Ended));
    EXPECT_EQ(paged(), 2 * kPage);
    EXPECT_THAT(turns, ElementsAre(2));
}

}  // namespace
