/*
 * Measures labels, breaks text into lines and checks the drawn letters. Most cases use a made-up
 * bitmap font whose plain blocks make sizes easy to reckon: n letters are 10 * n wide and a line
 * is 20 high. The outline test uses a real typeface instead. Sizes come from the Label or from
 * breakIntoLines, colours from a Snapshot of the stage.
 */
#include "engine/scene/Label.h"

#include "engine/text/Lines.h"

#include "tests/engine/DrawingTest.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

constexpr const char* kTypeface = "fonts/grobold.ttf";

// A bitmap font of blocks, 10 wide on lines of 20: 'a' is red, 'é' is green.
class LabelTest : public DrawingTest {
protected:
    LabelTest() {
        // The scratch folder supplies the made-up font and the second folder the real typeface, so
        // both must be set before a font is asked for.
        files::setAssetFolders({assets.path(), PEBBLY_ASSETS});
        paint("blocks.png", 20, 10, [](int x, int) { return x < 10 ? kRed : kGreen; });
        // Both letters are 10 high on a line of 20: 'a' fills the upper half, while 'é' is pushed
        // into the lower half by its yoffset.
        assets.write("blocks.fnt",
                     "common lineHeight=20 base=16\n"
                     "page id=0 file=\"blocks.png\"\n"
                     "char id=32 xadvance=10\n"
                     "char id=97 x=0 y=0 width=10 height=10 xadvance=10\n"
                     "char id=233 x=10 y=0 width=10 height=10 yoffset=10 xadvance=10\n");
    }
};

// An empty line counts in the height: three lines make 60. A line exactly as wide as the wrap
// width is not broken, and a wrapped label is as wide as its wrap width, 55, even if its lines are
// 50. A word too long is cut, with at least one letter to a line. Fitting shrinks 40 to 20 and
// halves the height, but does not enlarge. Stray UTF-8 bytes are skipped, which leaves a letter
// and a space.
TEST_F(LabelTest, IsAsLargeAsItsLines) {
    const struct {
        const char* text;
        float wrapWidth, fitWidth;
        Size size;
    } cases[] = {
        {"", 0, 0, {0, 0}},
        {"aéa", 0, 0, {30, 20}},
        {"a\n\naaaa", 0, 0, {40, 60}},
        {"aa aa", 50, 0, {50, 20}},
        {"aa aa aaa", 55, 0, {55, 40}},
        {"aaaaaaa", 30, 0, {30, 60}},
        {"aa", 5, 0, {5, 40}},
        {"aaaa", 0, 20, {20, 10}},
        {"a", 0, 20, {10, 20}},
        {"a\xC3 \xA9\xFF", 0, 0, {20, 20}},
    };
    for (const auto& [text, wrapWidth, fitWidth, size] : cases) {
        const TextStyle style{.font = "blocks.fnt", .wrapWidth = wrapWidth, .fitWidth = fitWidth};
        EXPECT_EQ(Label::create(text, style)->size(), size) << text;
    }
}

TEST_F(LabelTest, SharesTheWordsOutOverTheLinesItNeeds) {
    Font& blocks = *Font::named("blocks.fnt");
    const auto widths = [&](const char* text, float wrapWidth) {
        std::vector<float> found;
        for (const Line& line : breakIntoLines(text, blocks, 20, wrapWidth))
            found.push_back(line.width);
        return found;
    };
    // Filling the first line would give 110 and 20. Two lines are needed either way, so the words
    // are shared out as 80 and 50. Lines split by a newline are balanced apart from each other,
    // and the rest of a cut word joins the next: 13 letters give 11, then 2 and the last word.
    EXPECT_THAT(widths("aa aa aa aa aa", 110), ElementsAre(80, 50));
    EXPECT_THAT(widths("aa aa aa aa aa\naaaaaaa aa aa", 110), ElementsAre(80, 50, 70, 50));
    EXPECT_THAT(widths("aaaaaaaaaaaaa aa", 110), ElementsAre(110, 50));
    EXPECT_THAT(widths("aa aa", 110), ElementsAre(50));
}

TEST_F(LabelTest, AlignsItsLinesFromTheTop) {
    for (const auto& [align, x] :
         {std::pair{Align::Left, 5}, {Align::Center, 25}, {Align::Right, 45}}) {
        scene->removeChildren();
        scene->add(Label::create("aaaaa\né", {.font = "blocks.fnt", .align = align}), 0, {25, 20});
        const Snapshot shot = look();
        // The label covers 50 * 40 from the corner of the stage. The long line lies on top, with
        // its blocks at y 30 to 40; the short one has 40 to spare, which puts its block at x 0, 20
        // or 40.
        EXPECT_EQ(shot.at({45, 35}), kRed);
        EXPECT_EQ(shot.at({x, 5}), kGreen);
    }
}

TEST_F(LabelTest, AnOutlineSurroundsTheLettersAboveTheirShadow) {
    const TextStyle style{.font = kTypeface,
                          .size = 100,
                          .color = kGreen,
                          .outline = {kRed, 14},
                          .shadow = {kBlue, {0, -10}}};
    const Rect place = scene->add(Label::create("H8", style), 0, {300, 300})->boxInWindow();

    const Snapshot shot = look();
    const auto letters = pixelsOf(shot, kGreen), outline = pixelsOf(shot, kRed);
    // Without enough letter pixels the loop below would pass with nothing to check.
    ASSERT_GT(letters.size(), 2000);
    for (const Vec2 pixel : letters) {
        for (const Vec2 step : {Vec2(4, 0), Vec2(-4, 0), Vec2(0, 4), Vec2(0, -4)}) {
            // Red plus green is 255 on a letter, on the outline and on the smooth edge between
            // them; shadow or background showing through would lower the sum.
            const Color beside = shot.at(pixel + step);
            ASSERT_NEAR(beside.r + beside.g, 255, 2) << "only letter or outline lies this close";
        }
    }
    for (const Vec2 pixel : outline) ASSERT_TRUE(place.contains(pixel));
    // Pixels are listed from the top row down, so front is the highest and back the lowest. The
    // outline reaches 14 above the letters, and the shadow 10 below the outline.
    EXPECT_NEAR((letters.front().y + letters.back().y) / 2, 300, 2);
    EXPECT_NEAR(outline.front().y - letters.front().y, 14, 1);
    EXPECT_NEAR(outline.back().y - pixelsOf(shot, kBlue).back().y, 10, 1);
    EXPECT_EQ(shot.drawCalls, 1);
}

TEST_F(LabelTest, WhatIsLackingIsReportedAndLeftOut) {
    assets.write("bad.ttf", "no font");
    assets.write("bad.fnt", "no font");
    for (const char* font : {"bad.ttf", "bad.fnt", "absent.ttf", "blocks.fnt"}) {
        // The last font loads but has no 'b', so the report names that font with the character's
        // code.
        EXPECT_EQ(scene->add(Label::create("b", {font}), 0, {99, 99})->size().width, 0);
    }
    EXPECT_EQ(look().drawCalls, 0);
    EXPECT_THAT(missingNames(),
                UnorderedElementsAre("bad.ttf", "bad.fnt", "absent.ttf", "blocks.fnt U+0062"));
}

}  // namespace
}  // namespace engine
