#include "Classes/layer/flow/PlayLayer.h"

#include "Classes/utils/LifeSystem.h"
#include "tests/support/FlowTest.h"

namespace {

using PlayLayerTest = FlowTest;

TEST_F(PlayLayerTest, ChosenBoostersAreSpentByTheLevelAndNoLifeIs) {
    enterLevel(12, {{"_outtool1", 2}, {"_outtool3", 1}});
    show<PlayLayer>();
    EXPECT_THAT(texts(), Contains("Level 12"));
    for (const char* slot : {"Button_tool1", "Button_tool3", "Button_tool3"}) game.tap(slot);
    EXPECT_EQ(pictureOf("lan_1"), "play/gouqi.png");
    EXPECT_EQ(pictureOf("lan_3"), "play/gou.png");

    hammer("Button_play", 0.3);
    expectNewScene("GameScene");
    ASSERT_TRUE(drive::settle(game));
    game.wait(3);
    EXPECT_EQ(board().m_moves, 2 + 3);
    EXPECT_EQ(saved("_outtool1"), 1);
    EXPECT_EQ(saved("_outtool3"), 1);
    EXPECT_EQ(key::life.get(), 5);
    EXPECT_THAT(hostCalls(), Contains(event("event", "play_play")).Times(1));
}

TEST_F(PlayLayerTest, SlotsAreLockedUpToLevelTen) {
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
    key::outToolGuideShown.set(false);
    show<PlayLayer>();
    for (const char* field : {"_outtool1", "_outtool2", "_outtool3"}) EXPECT_EQ(saved(field), 3);
    EXPECT_TRUE(LevelScene::rewarding);

    game.tap("Button_play");
    EXPECT_FALSE(isShown("grade_bg"));
    EXPECT_THAT(hostCalls(), Not(Contains(event("event", "play_play"))));
    game.tap("Button_play");
    expectNewScene("GameScene");
}

TEST_F(PlayLayerTest, AGuideThatWaitsInTheQueueLeavesOtherButtonsAlive) {
    enterLevel(11);
    key::outToolGuideShown.set(false);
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
    LifeSystem::getInstance()->setTwoHour(60);
    show<PlayLayer>();
    game.tap("Button_play");
    expectNewScene("GameScene");
}

TEST_F(PlayLayerTest, ARankLevelShowsTheTargetsOfItsStage) {
    enterLevel(12, {{"_ranklevel", 23}});
    writeAsset(LevelFile::normalName(250),
               levelFileText({". . ."}, {{"condition", "11:71,12:72,13:73,31:74"}}));
    key::rankMode.set(true);
    LevelScene::maxstage[2] = 250;
    show<PlayLayer>();
    EXPECT_THAT(texts(), testing::IsSupersetOf({"Rank 23", "71", "72", "73", "74"}));
}

}  // namespace
