/*
 * Builds small scenes of known colours, draws them and compares single pixels, pixel counts and
 * the number of draw calls. Tests paint their pictures into a scratch folder, add nodes to the
 * scene, move the clock with wait where actions run, and take a Snapshot with look. Positions have
 * y up from the lower left corner of a 720 * 1280 stage, while the painters count their rows from
 * the top. Where one draw call is expected, the nodes must have been batched together.
 */
#include "engine/render/Window.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/MaskedSprite.h"
#include "engine/scene/ProgressBar.h"
#include "tests/engine/DrawingTest.h"

namespace engine {
namespace {

using testing::UnorderedElementsAre;

class RendererTest : public DrawingTest {
protected:
    // A disc whose alpha falls from its middle to its rim, 100 away.
    Node* softDisc(Vec2 position) {
        // The middle of pixels 0 to 199 is 99.5. Alpha drops by 2.55 a pixel, from nearly 255 to 0
        // at 100 away; max keeps the corners, some 140 away, from going below zero.
        paint("disc.png", 200, 200, [](int x, int y) {
            return kWhite.withAlpha(std::max(0.f, 255 - 2.55f * length(Vec2(x, y) - 99.5f)));
        });
        Node* disc = Sprite::create("disc.png");
        disc->setPosition(position);
        return disc;
    }
};

TEST_F(RendererTest, CoversAddsAndGreysInOneCall) {
    paint("half-red.png", 20, 20, kRed.withAlpha(128));
    scene->add(ColorLayer::create({0, 0, 200}));
    const auto place = [&](float x) {
        return scene->add(Sprite::create("half-red.png"), 0, {x, 100});
    };
    place(100);
    place(200)->setBlend(Blend::Additive);
    place(300)->setGrey(true);
    place(400)->setOpacity(128);

    // Half-covering red leaves 200 * 127 / 255 = 100 of the blue; adding leaves all 200. Grey
    // turns red's 255 into 76, half of which is 38, on top of the blue's 100. Opacity 128 halves
    // the alpha again to 64, so 150 of the blue stays.
    const Snapshot shot = look();
    EXPECT_THAT(shot.at({100, 100}), IsAbout(Color{128, 0, 100}));
    EXPECT_THAT(shot.at({200, 100}), IsAbout(Color{128, 0, 200}));
    EXPECT_THAT(shot.at({300, 100}), IsAbout(Color{38, 38, 138}));
    EXPECT_THAT(shot.at({400, 100}), IsAbout(Color{64, 0, 150}));
    EXPECT_EQ(shot.drawCalls, 1);
}

TEST_F(RendererTest, ChildrenDrawByZThenByArrivalAndANegativeZLiesBehindTheParent) {
    // The boxes start at the same left edge and differ in width, so a point further right shows
    // the next one down: red, then green over the equally wide blue, then the parent, then what
    // lies behind it.
    Node* parent = scene->add(box(kWhite, {{0, 0}, {300, 100}}));
    parent->add(box(kRed, {{0, 0}, {100, 100}}), 1);
    parent->add(box(kBlue, {{0, 0}, {200, 100}}));
    parent->add(box(kGreen, {{0, 0}, {200, 100}}));
    parent->add(box(kBlue, {{0, 0}, {400, 100}}), -1);

    const Snapshot shot = look();
    EXPECT_THAT(
        (std::array{shot.at({50, 50}), shot.at({150, 50}), shot.at({250, 50}), shot.at({350, 50})}),
        testing::ElementsAre(kRed, kGreen, kWhite, kBlue));
}

TEST_F(RendererTest, OpacityAndColourReachTheChildrenOnlyWhenTheyCascade) {
    Node* parent = scene->add(Node::create());
    parent->add(box(kWhite, {{0, 0}, {100, 100}}));
    parent->setColor(kRed);
    parent->setOpacity(128);
    // Neither colour nor opacity cascades at first, so the white child is untouched. The two are
    // then switched on one at a time.
    EXPECT_EQ(look().at({50, 50}), kWhite);
    parent->setCascadeOpacity(true);
    EXPECT_THAT(look().at({50, 50}), IsAbout(Color{128, 128, 128}));
    parent->setCascadeColor(true);
    EXPECT_THAT(look().at({50, 50}), IsAbout(Color{128, 0, 0}));
}

TEST_F(RendererTest, ATurnedCardNarrowsAndThenShowsItsMirrorImage) {
    paint("card.png", 200, 20, [](int x, int) { return x < 100 ? kRed : kGreen; });
    Node* card = scene->add(Sprite::create("card.png"), 0, {300, 100});
    card->run(turnBy(3, 180));
    // After 1 s the card has turned 60 degrees and is 200 * cos 60 = 100 wide, from 250 to 350.
    // After 3 s it is full width again but mirrored, with green on the left.
    wait(1);
    EXPECT_EQ(look().at({255, 100}), kRed);
    EXPECT_EQ(look().at({245, 100}), kBlack);
    wait(2);
    EXPECT_EQ(look().at({205, 100}), kGreen);
}

TEST_F(RendererTest, MaskedSpritesKeepToTheirScaledMaskAndShareOneCall) {
    paint("light.png", 100, 100, kRed);
    paint("corner.png", 100, 100, [](int x, int y) { return x < 50 && y < 50 ? kBlue : kClear; });
    scene->add(MaskedSprite::create("light.png", "corner.png"), 0, {100, 100});
    scene->add(MaskedSprite::create("light.png", "corner.png", 0.5f), 0, {300, 100});
    scene->add(MaskedSprite::create("light.png", "missing.png"), 0, {500, 100});

    const Snapshot shot = look();
    // The mask lets through its top left quarter: 50 * 50 pixels, and 25 * 25 where it is scaled
    // by half about the sprite's middle. Its blue never shows, as just its alpha counts, and the
    // sprite without a mask adds nothing.
    EXPECT_EQ(pixelsOf(shot, kRed).size(), 50 * 50 + 25 * 25);
    EXPECT_EQ(shot.at({55, 145}), kRed);
    EXPECT_EQ(shot.at({280, 120}), kRed);
    EXPECT_EQ(shot.drawCalls, 1);
}

TEST_F(RendererTest, ClipsNestInvertAndHeedTheirThreshold) {
    auto* hole = scene->add(ClippingNode::create(softDisc({300, 300})));
    hole->setInverted(true);
    // Half of full alpha lies 50 from the middle, so the hole has radius 50: 245 is 55 away and
    // red, 255 is 45 away and cut out.
    hole->setAlphaThreshold(0.5f);
    hole->add(ColorLayer::create(kRed));
    hole->add(ClippingNode::create(softDisc({380, 300})))->add(ColorLayer::create(kGreen));
    scene->add(box(kBlue, {{295, 295}, {10, 10}}));

    const Snapshot shot = look();
    EXPECT_EQ(shot.at({245, 300}), kRed) << "the faint rim is no part of the hole";
    EXPECT_EQ(shot.at({255, 300}), kBlack);
    // This point is 35 from the inner disc's middle but 45 from the outer's, so it falls in the
    // hole.
    EXPECT_EQ(shot.at({345, 300}), kBlack) << "the inner clip stays within the outer";
    EXPECT_EQ(shot.at({470, 300}), kGreen);
    EXPECT_EQ(shot.at({470, 390}), kRed);
    EXPECT_EQ(shot.at({300, 300}), kBlue) << "what follows is not clipped";
}

TEST_F(RendererTest, ClipsLeaveNoTraceInLaterOnes) {
    auto* outer = scene->add(ClippingNode::create(softDisc({300, 300})));
    // The disc now reaches 300 from its middle, which takes in both discs used below.
    outer->stencil()->setScale(3);
    for (int count = 0; count < 20; ++count) {
        outer->add(ClippingNode::create(softDisc({300, 300})))->add(ColorLayer::create(kBlue));
    }
    auto* last = outer->add(ClippingNode::create(softDisc({550, 300})));
    last->setInverted(true);
    last->add(ColorLayer::create(kGreen));

    // The last clip shows green outside its own disc but inside the big one. Point (300, 300) is
    // 250 from its middle and so green over the blue; (20, 20) is 396 from the big disc's middle.
    // Marks left by the twenty clips before would spoil this.
    const Snapshot shot = look();
    EXPECT_EQ(shot.at({300, 300}), kGreen);
    EXPECT_EQ(shot.at({550, 300}), kBlack);
    EXPECT_EQ(shot.at({20, 20}), kBlack);
}

TEST_F(RendererTest, AClipRoundNothingVisibleCostsNoCall) {
    scene->add(box(kRed, {{0, 0}, {10, 10}}));
    scene->add(ClippingNode::create(softDisc({300, 300})))->add(ColorLayer::create(kClear));
    scene->add(box(kRed, {{20, 0}, {10, 10}}));
    // The clip is dropped with its clear content, and it must not part the two red boxes either,
    // or they would need two calls.
    EXPECT_EQ(look().drawCalls, 1);
}

TEST_F(RendererTest, ABoxStencilRunsActionsAndClipsOnAnyScreen) {
    auto* window = scene->add(ClippingNode::create(box(kWhite, {{100, 100}, {50, 40}})));
    window->add(ColorLayer::create(kRed));
    window->stencil()->run(moveBy(0.5f, {200, 0}));
    wait(1);

    // The window has moved to x 300 to 350. Points are given in stage units and hold at any scale,
    // but pixels are counted on the screen: 25 * 20 = 500 at half size, 75 * 60 = 4500 at one and
    // a half.
    for (const float scale : {0.5f, 1.0f, 1.5f}) {
        stage().setScreenSize({720 * scale, 1280 * scale});
        const Snapshot shot = look();
        EXPECT_EQ(shot.at({325, 120}), kRed);
        EXPECT_EQ(pixelsOf(shot, kRed).size(), 50 * 40 * scale * scale);
        EXPECT_EQ(shot.drawCalls, 1);
    }
    // Puts back the size that the other tests reckon with, such as those counting 720 * 1280
    // pixels.
    stage().setScreenSize({720, 1280});
}

TEST_F(RendererTest, AFinePatternShrinksToItsMeanColour) {
    paint("stripes.png", 256, 256, [](int x, int) { return x % 4 == 0 ? kWhite : kBlack; });
    scene->add(Sprite::create("stripes.png"), 0, {100, 100})->setScale(0.2f);

    const Snapshot shot = look();
    // One column in four is white, so the mean is 255 / 4 = 64. At a fifth of its size a screen
    // pixel spans five columns; reading just one of them would give black or white.
    for (float x = 90; x < 110; ++x) EXPECT_THAT(shot.at({x, 100}), IsAbout(Color{64, 64, 64}));
}

TEST_F(RendererTest, MorePicturesThanTexturesCanHoldAreStillDrawnRight) {
    paint("shared.png", 620, 620, [](int, int y) { return y < 310 ? kRed : kGreen; });
    paint("large.png", 1200, 1200, [](int, int y) { return y < 600 ? kGreen : kBlue; });
    const auto addCopy = [&](const char* original, int number) {
        const std::string name = format("copy%d.png", number);
        // A copy under its own name counts as a picture of its own, so nothing can be shared
        // between the 56.
        std::filesystem::copy(assets.path(original), assets.path(name));
        Node* sprite = scene->add(Sprite::create(name), 0, {100 + 10.f * number, 640});
        sprite->setScale(10 / sprite->size().width, 1);
    };
    for (int number = 0; number < 56; ++number) {
        // Every fourth picture is the large one, 14 in all, so the two sizes come mixed.
        addCopy(number % 4 ? "shared.png" : "large.png", number);
    }

    const Snapshot shot = look();
    for (int number = 0; number < 56; ++number) {
        // At y 700 the point is 60 above the sprites' middle and so in their upper half, which is
        // red in the small picture and green in the large one.
        EXPECT_EQ(shot.at({100 + 10.f * number, 700}), number % 4 ? kRed : kGreen) << number;
    }
    EXPECT_LE(Window::offscreen({720, 1280})->renderer().textureBytes(), Textures::kMostBytes);
}

TEST_F(RendererTest, ProgressBarsShowTheirShare) {
    using Fill = ProgressBar::Fill;
    paint("bar.png", 100, 100, kRed);
    const struct {
        // Both fill a quarter of the 100 * 100 picture, 2500 pixels: the 25 columns on the left,
        // or the top right quarter, as the sweep starts at the top.
        Fill fill;
        Vec2 shown, hidden;
    } cases[] = {{Fill::FromLeft, {60, 140}, {90, 60}}, {Fill::Clockwise, {140, 140}, {140, 60}}};
    for (const auto& [fill, shown, hidden] : cases) {
        scene->removeChildren();
        scene->add(ProgressBar::create("bar.png", fill), 0, {100, 100})->setPercent(25);
        const Snapshot shot = look();
        EXPECT_EQ(shot.at(shown), kRed);
        EXPECT_EQ(shot.at(hidden), kBlack);
        EXPECT_EQ(pixelsOf(shot, kRed).size(), 2500);
    }
}

TEST_F(RendererTest, SheetFramesFlipOnASprite) {
    paint("pages.png", 40, 20, [](int x, int) { return x < 20 ? kRed : kGreen; });
    assets.write("pages.plist", R"({"image": "pages.png",
        "frames": {"first": [0, 0, 20, 20], "second": [20, 0, 20, 20]}})");
    pictures::addSheet("pages.plist");
    // The sprite starts without a picture and gets it from the action, a second a frame. At 2.9 s
    // the second frame is still there, though the action is over.
    scene->add(Sprite::create(), 0, {50, 50})->run(flipBook({"first", "second"}, 1));

    wait(0.9f);
    EXPECT_EQ(look().at({50, 50}), kRed);
    wait(2);
    EXPECT_EQ(look().at({50, 50}), kGreen);
}

TEST_F(RendererTest, BackgroundLoadsArriveLaterAndOnceEvenWhenMissing) {
    paint("later.png", 8, 4, kRed);
    std::vector<float> widths;
    for (const char* name : {"later.png", "never.png"}) {
        // The callback writes to a local vector, so it has to run before the test returns; the
        // wait below sees to that. A missing picture arrives as null and is noted as width 0.
        pictures::loadInBackground(name, [&](const Picture* picture) {
            widths.push_back(picture ? picture->size().width : 0);
        });
    }
    EXPECT_TRUE(widths.empty());
    wait(3 * kFrame);
    EXPECT_EQ(widths, (std::vector<float>{8, 0}));
}

TEST_F(RendererTest, BrokenPicturesAreReportedAndShowNothing) {
    paint("cut.png", 300, 300, kRed);
    std::filesystem::resize_file(assets.path("cut.png"), 60);
    assets.write("text.png", "This is no picture, whatever its name says.");
    // The frame ends at 290 + 20 = 310, beyond the picture's 300. In the report below a name
    // stands once, even the absent picture that two sprites ask for.
    assets.write("outside.plist", R"({"image": "cut.png", "frames": {"f": [290, 0, 20, 20]}})");
    pictures::addSheet("outside.plist");
    for (const char* name : {"cut.png", "text.png", "absent.png", "absent.png"}) {
        scene->add(Sprite::create(name), 0, {200, 200});
    }

    EXPECT_EQ(pixelsOf(look(), kBlack).size(), 720 * 1280);
    EXPECT_THAT(missingNames(),
                UnorderedElementsAre("cut.png", "text.png", "absent.png", "outside.plist"));
}

}  // namespace
}  // namespace engine
