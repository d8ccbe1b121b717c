/*
 * Opens the popup that starts a level and follows its choices into the level, the saved booster
 * counts, the shop and the event log. Level, lives, rank mode and level files are prepared first,
 * because the popup takes its title, slots and targets from them. Choices are held in flags of
 * LevelScene until the level begins, and boosters are taken from the save only then. The last test
 * steps single frames to measure how the target icons grow.
 */
#include "Classes/layer/flow/PlayLayer.h"

#include "Classes/utils/LifeSystem.h"
#include "tests/support/FlowTest.h"

namespace {

using PlayLayerTest = FlowTest;

TEST_F(PlayLayerTest, ChosenBoostersAreSpentByTheLevelAndNoLifeIs) {
    enterLevel(12, {{"_outtool1", 2}, {"_outtool3", 1}});
    show<PlayLayer>();
    EXPECT_THAT(texts(), Contains("Level 12"));
    // Slot 3 is tapped twice, so it is chosen and given back. That leaves one chosen slot and one
    // owned but unchosen slot, and the two pictures below tell them apart.
    for (const char* slot : {"Button_tool1", "Button_tool3", "Button_tool3"}) game.tap(slot);
    EXPECT_EQ(pictureOf("lan_1"), "play/gouqi.png");
    EXPECT_EQ(pictureOf("lan_3"), "play/gou.png");

    hammer("Button_play", 0.3);
    expectNewScene("GameScene");
    ASSERT_TRUE(drive::settle(game));
    game.wait(3);
    EXPECT_EQ(board().m_moves, 2 + 3);
    // Only the chosen booster is paid for: slot 1 goes from 2 to 1, while slot 3 keeps its 1.
    EXPECT_EQ(saved("_outtool1"), 1);
    EXPECT_EQ(saved("_outtool3"), 1);
    EXPECT_EQ(key::life.get(), 5);
    EXPECT_THAT(hostCalls(), Contains(event("event", "play_play")).Times(1));
}

TEST_F(PlayLayerTest, SlotsAreLockedUpToLevelTen) {
    // Level 10 is the last locked one; the next test gets its boosters at 11.
    enterLevel(10, {{"_outtool1", 2}});
    show<PlayLayer>();
    game.tap("Button_tool1");
    EXPECT_EQ(pictureOf("Button_tool1"), "play/suo1.png");
    EXPECT_FALSE(LevelScene::g_bringBoots[0]);
}

TEST_F(PlayLayerTest, TheFirstBoostersComeOnceWithAGuideThatTakesTheFirstTouch) {
    enterLevel(11);
    key::outToolGuideShown.set(false);
    show<PlayLayer>()->remove();
    // Clearing the flag again makes the guide due a second time. The counts must still be 3 and
    // not 6, so the gift cannot depend on this flag alone.
    key::outToolGuideShown.set(false);
    show<PlayLayer>();
    for (const char* field : {"_outtool1", "_outtool2", "_outtool3"}) EXPECT_EQ(saved(field), 3);
    EXPECT_TRUE(LevelScene::rewarding);

    // The first tap only dismisses the guide, although it lands on the play button; the second one
    // starts the level.
    game.tap("Button_play");
    EXPECT_FALSE(isShown("grade_bg"));
    EXPECT_THAT(hostCalls(), Not(Contains(event("event", "play_play"))));
    game.tap("Button_play");
    expectNewScene("GameScene");
}

TEST_F(PlayLayerTest, AGuideThatWaitsInTheQueueLeavesOtherButtonsAlive) {
    enterLevel(11);
    key::outToolGuideShown.set(false);
    // Hiding the popup at once puts it in the state of one that waits behind another. Its guide
    // must not raise the busy flag then, since buttons elsewhere refuse taps while that flag is
    // set.
    openPopup(liveScene(), PlayLayer::create())->setVisible(false);
    game.wait(1);
    EXPECT_FALSE(LevelScene::rewarding);
}

TEST_F(PlayLayerTest, ABoosterThatWasNeverOwnedIsBoughtInFullAndChosen) {
    enterLevel(12, {{"_money", 900}});
    show<PlayLayer>();
    EXPECT_EQ(pictureOf("lan_3"), "play/add.png");
    press("Button_tool3");
    EXPECT_THAT(popups(), ElementsAre("PropLayer", "PlayLayer"));
    // The taps go on after the purchase, yet the coins may be taken once only: 900 falls to 50 and
    // the count stops at 3.
    hammer("Button_3", 0.2);
    game.wait(1);
    EXPECT_EQ(saved("_outtool3"), 3);
    EXPECT_EQ(saved("_money"), 50);
    EXPECT_TRUE(LevelScene::g_bringBoots[2]);
    EXPECT_EQ(pictureOf("lan_3"), "play/gouqi.png");
}

TEST_F(PlayLayerTest, WithoutALifeOnlyUnlimitedLivesStartALevel) {
    launchAt(30);
    enterHardTrack();
    key::life.set(0);
    for (const char* button : {"Button_play", "Button_free"}) {
        show<PlayLayer>();
        game.tap(button);
        expectPopup("LifeLayer");
        game.wait(1);
        press("Button_x");
    }
    // Lives are still at 0 here, so the start below rests on the unlimited time alone.
    LifeSystem::getInstance()->setTwoHour(60);
    show<PlayLayer>();
    game.tap("Button_play");
    expectNewScene("GameScene");
}

TEST_F(PlayLayerTest, ARankLevelShowsTheTargetsOfItsStage) {
    enterLevel(12, {{"_ranklevel", 23}});
    // The targets must come from stage 250, which maxstage names below, and not from level 12 or
    // rank 23. The odd amounts 71 to 74 make a mix-up visible.
    writeAsset(LevelFile::normalName(250),
               levelFileText({". . ."}, {{"condition", "11:71,12:72,13:73,31:74"}}));
    key::rankMode.set(true);
    LevelScene::maxstage[2] = 250;
    show<PlayLayer>();
    EXPECT_THAT(texts(), testing::IsSupersetOf({"Rank 23", "71", "72", "73", "74"}));
}

// Each target pops in from nothing, past its size and back, a tenth of a second after the one
// before.
TEST_F(PlayLayerTest, TheTargetsPopInOneAfterAnother) {
    enterLevel(12);
    writeAsset(LevelFile::normalName(12),
               levelFileText({". . ."}, {{"condition", "11:5,21:6,42:7,83:8"}}));
    constexpr std::array kRest{0.95f, 0.9f, 0.85f, 0.5f};  // by the kind of target
    constexpr double kStep = 0.1;
    openPopup(liveScene(), PlayLayer::create());
    const double opened = game.secondsRun();
    std::vector<const Node*> icons;
    // The icons are recognised by their z order. The pointers are borrowed from the popup, so it
    // has to stay open until the last check.
    for (const auto& child : drive::findShown("bg_1")->children())
        if (child->z() == 52) icons.push_back(child.get());
    ASSERT_EQ(icons.size(), kRest.size());

    struct Pop {
        // Below zero means the icon has not appeared yet.
        double start = -1;
        double peakAt = 0;
        float peak = 0;
    };
    std::vector<Pop> pops(icons.size());
    for (; game.secondsRun() - opened < 1; game.frame()) {
        const double now = game.secondsRun() - opened;
        for (std::size_t i = 0; i < icons.size(); ++i) {
            const float scale = icons[i]->scale().x;
            if (scale > 0 && pops[i].start < 0) pops[i].start = now;
            // The whole record is replaced, so the start has to be carried over.
            if (scale > pops[i].peak) pops[i] = {pops[i].start, now, scale};
        }
    }
    // One frame of tolerance, with a little added for rounding.
    const double frame = 1.0 / 60 + 1e-6;
    for (std::size_t i = 0; i < icons.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "target " << i);
        // The third target, for example, has i = 2: it starts at 0.3 seconds and peaks at 0.4.
        const double wait = kStep * static_cast<double>(i + 1);
        EXPECT_GT(pops[i].start, wait - frame);
        EXPECT_LE(pops[i].start, wait + frame);
        EXPECT_NEAR(pops[i].peakAt, wait + kStep, frame);
        // Its frames land near the peak: within the last twentieth of it.
        EXPECT_GE(pops[i].peak, 1.25f * kRest[i]);
        EXPECT_LE(pops[i].peak, 1.3f * kRest[i] + 1e-4f);
        // The last icon peaks at 0.5 seconds, so after the full second of stepping each one is at
        // rest.
        EXPECT_FLOAT_EQ(icons[i]->scale().x, kRest[i]);
    }
}

}  // namespace
