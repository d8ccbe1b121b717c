// Every rewarded video that a screen offers: what its button asks the host for, and what the answer
// leaves stored.
#include "Classes/layer/flow/LifeAddTwoLayer.h"
#include "Classes/layer/flow/LifeLayer.h"
#include "Classes/layer/flow/LoseLayer.h"
#include "Classes/layer/flow/PlayLayer.h"
#include "Classes/layer/flow/PropLayer.h"
#include "Classes/layer/map/OffLineLayer.h"
#include "Classes/layer/rewards/DailyLayer.h"
#include "Classes/layer/rewards/SeasonalEvent.h"
#include "Classes/layer/rewards/WatchVideo.h"
#include "Classes/layer/store/ShopLayer2.h"
#include "Classes/utils/DataManager.h"
#include "tests/support/StoreTest.h"

namespace {

// A value needs a case in openScreen, which has no default, and a row in kRows to be tested.
enum class Screen {
    FreeCoins,
    Daily,
    Tasks,
    Chest,
    EventBox,
    EventGift,
    Comeback,
    PetFood,
    Costume,
    Lives,
    TwoLives,
    CoinShop,
    BoosterShop,
    Won,
    HardWon,
    LevelStart,
    Retry,
    OutOfMoves,
    LastMoves,
};

// What is given for the level in play, and so is not stored.
enum class Help { None, ThreeMoves, FreeBoosters };

using Amounts = std::map<std::string, int>;

// One video offer. The placement is the argument expected in the host's showVideo call, and
// watchedEvent is the name reported once the video has paid. The names in gain must be spelt as in
// holdings(), and anything left out of gain is expected not to change.
struct Row {
    Screen screen;
    const char* button;
    const char* placement;
    const char* watchedEvent;
    Amounts gain;  // besides the step that every video is towards the daily quest
    Help help = Help::None;
};

using enum Screen;

// A video doubles these.
const Reward kEventBox = kEventClaimRewards[1].times(2), kComeback = kComebackGift.times(2);

// clang-format off
const Row kRows[] = {
    {FreeCoins, "bg/Button_1", "Video_Coin", "free_coin_ad_get",
     {{"coins", kVideoRewards[0].coins}, {"free videos", -1}}},
    {Daily, "Button_free", "Video_Daily", "daily_ad_get",
     {{"coins", 2 * kDailySteps[0].coins}, {"daily step", 1}}},
    {Tasks, "kuang3/Button_get", "Video_Task", "quest_ad_finish", {}},
    {Chest, "layer/Button_video", "Video_Chest", "lv_box_ad_get",
     {{"coins", 15}, {"hammers", 1}, {"bombs", 1}}},
    {EventBox, "Button_double", "Video_ChristmasDouble", "free_reward_ad_get",
     {{"coins", kEventBox.coins}, {"extra moves", kEventBox.outTools[0]},
      {"unlimited", kEventBox.unlimitedSeconds}, {"event claims", 1}}},
    {EventGift, "ban2/Button_claim", "Video_FreeReward", "free_reward_ad_get",
     {{"coins", kFreeGifts[1].coins}, {"spoons", kFreeGifts[1].tools[0]}, {"event gifts", 1}}},
    {Comeback, "Button_double", "Video_Off_Line", "offline_ad_get",
     {{"coins", kComeback.coins}, {"carrots", 2 * kComebackCarrots},
      {"unlimited", kComeback.unlimitedSeconds}}},
    {PetFood, "Button_luobo", "Video_Hat_free", "pet_ad_get", {{"carrots", 1}, {"pet videos", -1}}},
    {Costume, "hat_5/Button_get", "Video_Hat_free", "hat6_ad_get",
     {{"costumes", 1}, {"carrots", 1}, {"pet videos", -1}}},
    {Lives, "bg/Button_3", "Video_Life", "life_ad_get", {{"lives", kLivesForVideo}}},
    {TwoLives, "bg/btn_free", "Video_Life", "life_add2_ad_get", {{"lives", kLivesForTheVideo}}},
    {CoinShop, "Button_free", "Video_shop", "shop_ad_get", {{"coins", kCoinShopVideoCoins}}},
    {BoosterShop, "video_free/Button_2", "Video_Prop", "prop_ad_get",
     {{"coins", kBoosterVideoCoins}}},
    {Won, "Button_free", "Video_Win", "win_coin_ad_get", {{"coins", 60}}},
    {HardWon, "Button_free", "Video_Win", "arena_win_coin_ad_get", {{"coins", 60}}},
    {LevelStart, "Button_free", "Video_Play", "pre_lv_ad_get", {}, Help::FreeBoosters},
    {Retry, "Button_free", "Video_Boots", "lose_retry_ad_get", {}, Help::FreeBoosters},
    {OutOfMoves, "Button_2", "Video_Game_Zhe", "lose_ad_get", {}, Help::ThreeMoves},
    {LastMoves, "video_moves", "Video_Moves5Video", "5moves_ad_get", {}, Help::ThreeMoves},
};
// clang-format on

void PrintTo(const Row& row, std::ostream* out) {
    *out << row.placement << '_' << row.watchedEvent;
}

// The fixture brings up the row's screen and takes stock before the test body starts. Both tests
// then tap the row's button, answer as the host would, and compare the stock again through gain().
class VideosTest : public StoreTest, public testing::WithParamInterface<Row> {
protected:
    static constexpr int kLevel = 30;  // the daily quests count

    // The keys are set before openScreen, which enters the map and reads them. Stock is taken
    // after it, so whatever the way to the screen gives, such as the chest's first two draws, does
    // not count as the video's gain. Calls made on the way are forgotten for the same reason.
    void SetUp() override {
        // The comparison adds 0 or 1, so Retry starts with 2 lives and the other screens with 1.
        key::life.set(1 + (row.screen == Retry));
        TimeRecorder::recordCurrentDate(key::dailyResetDate);
        key::dailyRewardSeen.set(true);
        // Step 0 is the one whose coins the Daily row expects doubled.
        key::dailyRewardStep.set(0);
        openScreen();
        game.host().forgetCalls();
        m_before = holdings();
    }

    // Leaves the row's button ready to be tapped. The helpers return nothing, so a case can return
    // their call directly and needs no break.
    void openScreen() {
        switch (row.screen) {
            case FreeCoins: return openFromHome("Button_video");
            case Daily: return openFromHome("Button_daily");
            case Tasks: return openFromHome("Button_task");
            case Chest: return drawFromChest();
            case EventBox: return openEvent("Button_christmas");
            case EventGift: return openEvent("Button_freereward");
            case Comeback: return showOverMap<OffLineLayer>();
            case PetFood: return visitPet();
            case Costume:
                visitPet();
                press("Button_hat");
                return press("jiantouyou");
            case Lives: return showOverMap<LifeLayer>();
            case TwoLives: return showOverMap<LifeAddTwoLayer>();
            case CoinShop: return showOverMap<ShopLayer2>();
            case BoosterShop:
                enterLevel(kLevel);
                show<PropLayer>()->setTools(0);
                return game.wait(1);
            case Won: enterLevel(kLevel); return win("WinLayer");
            case HardWon:
                launchAt(kLevel);
                // The hard stage is opened from the launched game instead of through enterLevel,
                // and the same winning move then has to end in the other popup.
                drive::openHardStage(game, 1);
                return win("HardWinLayer");
            case LevelStart: return showOverMap<PlayLayer>();
            case Retry:
                enterLevel(kLevel);
                show<LoseLayer>();
                return;
            case OutOfMoves: return playDownTo(0);
            case LastMoves: return playDownTo(5);
        }
    }
    void openFromHome(const char* button) {
        enterMap(kLevel);
        press(button);
    }
    template <class P>
    void showOverMap() {
        enterMap(kLevel);
        show<P>();
    }
    // The video is offered after two plain draws, and the wait lets each one finish before the
    // next tap.
    void drawFromChest() {
        openFromHome("Button_level");
        for (int taps = 0; taps < 2; ++taps) {
            game.tap("Button_claim");
            game.wait(4.5);
        }
    }
    // With every box due, so that a second claim would not go unnoticed.
    void openEvent(const char* button) {
        enterMap(kLevel);
        key::eventEndDate.set("20260701");
        // The map is shown again so that it is built with the event's end date already set. The
        // claim data is changed after that and saved before the event's button is pressed.
        showBareMap();
        DataManager* data = DataManager::getInstance();
        *data->GetChristamasData() = {50, 1};
        // One gift counts as taken, so the next is kFreeGifts[1], offered on ban2, as the
        // EventGift row expects.
        data->getFreeReward() = 1;
        data->saveData();
        press(button);
    }
    // The guide is marked as shown before the pet is opened. With 3 videos left, a watched one
    // leaves 2, which gain() reports as -1.
    void visitPet() {
        key::petGuideShown.set(true);
        key::petVideosLeft.set(3);
        openFromHome("petbtn");
        game.wait(0.5);
    }
    // Expects the named popup to follow the winning move, then gives it 3 seconds before its
    // button is used.
    void win(const char* popup) {
        makeWinningMove();
        expectPopup(popup);
        game.wait(3);
    }
    // Leaves the level with the given number of moves. The tap on the board spends one, so the
    // level starts with one more: 6 for the last five moves, 1 for none.
    void playDownTo(int moves) {
        launchAt(kLevel);
        play(kStackOfLines, {{"move", std::to_string(moves + 1)}});
        drive::tapCell(game, {0, 0});
        // Long enough for the board to come to rest and for the offer to appear.
        game.wait(7);
    }

    // What a killed process would come back to. Carrots count whether or not they are eaten yet.
    Amounts holdings() const {
        // The values are bound by position, so these names have to follow the order in which
        // stored() returns them.
        const auto [spoons, hammers, windmills, moves, bombs, colourBombs, unlimited, coins] =
            stored();
        // Some amounts are put together from two keys or counted in a text. Lives are the life key
        // plus the length of "_lifelist", so 1 life and a list of two characters make 3. Costumes
        // are the '1' characters in "_hatlist".
        return {{"spoons", spoons},
                {"hammers", hammers},
                {"windmills", windmills},
                {"extra moves", moves},
                {"bombs", bombs},
                {"colour bombs", colourBombs},
                {"unlimited", unlimited},
                {"coins", coins},
                {"lives", key::life.get() + static_cast<int>(savedText("_lifelist").size())},
                {"carrots", saved("_lobo") + saved("_maxintimacy")},
                {"costumes", static_cast<int>(std::ranges::count(savedText("_hatlist"), '1'))},
                {"free videos", key::mapVideosLeft.get()},
                {"pet videos", key::petVideosLeft.get()},
                {"daily step", key::dailyRewardStep.get()},
                {"event claims", saved("_christmasgetnum")},
                {"event gifts", saved("_freerewardindex")},
                {"quest videos", saved("_watchvideo")}};
    }
    // Lists only what differs from the stock taken in SetUp, with its sign. Unchanged names are
    // left out, so comparing the result with a row's gain also proves that nothing else moved.
    // Both maps come from holdings() and share their names, so at() finds each one.
    Amounts gain() const {
        Amounts changes;
        for (const auto& [name, amount] : holdings()) {
            if (amount != m_before.at(name)) changes[name] = amount - m_before.at(name);
        }
        return changes;
    }
    // Reads the board only for rows that give moves, since many other screens are not in a level.
    // Those rows get 0 both before and after, and their comparisons hold trivially.
    int movesLeft() const { return row.help == Help::ThreeMoves ? board().m_moves : 0; }

    const Row& row = GetParam();

private:
    Amounts m_before;
};

// First a failed video, then a successful one on the same button, which must therefore still work
// after the failure. The success is checked before any time passes and again after two surplus
// answers.
TEST_P(VideosTest, AFailureGivesNothingAndASuccessIsStoredAtOnceAndOnlyOnce) {
    const int moves = movesLeft();
    game.tap(row.button);
    game.answerVideo(0);
    game.wait(2);
    EXPECT_THAT(gain(), IsEmpty());
    EXPECT_EQ(movesLeft(), moves);
    EXPECT_EQ(LevelScene::freeBoots, 0);

    Amounts expected = row.gain;
    // Added here for all rows, so the Tasks row, whose gain is empty, expects just this one step.
    expected["quest videos"] = 1;
    game.tap(row.button);
    // Two calls, one for the failed attempt and one for this tap.
    ASSERT_THAT(hostCalls(), Contains(format("showVideo(%s)", row.placement)).Times(2));
    game.answerVideo(1);
    // No wait comes before this check, so the gain has to be stored by the answer itself and not
    // by the animation that follows.
    EXPECT_EQ(gain(), expected);
    // The comparison counts as 1 or 0, so free boosters are set for LevelStart and Retry alone.
    EXPECT_EQ(LevelScene::freeBoots, row.help == Help::FreeBoosters);

    // The host reports success twice more. The waits also give flying coins time to land, so
    // nothing may be owed afterwards.
    for (int repeats = 0; repeats < 2; ++repeats) {
        game.answerVideo(1);
        game.wait(4);
    }
    EXPECT_EQ(gain(), expected);
    EXPECT_EQ(key::owedCoins.get(), 0);
    // Exactly 3 moves after three successful answers, so the repeats added none.
    EXPECT_EQ(movesLeft() - moves, row.help == Help::ThreeMoves ? 3 : 0);
    // The event may be reported under either heading, but once in all.
    EXPECT_THAT(hostCalls(), Contains(testing::AnyOf(event("bonus", row.watchedEvent),
                                                     event("event", row.watchedEvent)))
                                 .Times(1));
    // These rows help with a level, so the game must be in it, with the board at rest and no popup
    // in the way.
    if (row.help != Help::None) {
        ASSERT_EQ(scene(), "GameScene");
        EXPECT_TRUE(drive::settle(game));
        EXPECT_THAT(popups(), IsEmpty());
    }
}

// Covers the time before a video is ready and the case where the screen is gone when the answer
// comes.
TEST_P(VideosTest, ItWaitsUntilOneIsReadyAndOutlivesItsScreenHarmlessly) {
    // The comeback gift never asks, and the last moves' button asks before it shows itself.
    if (row.screen != Comeback && row.screen != LastMoves) {
        game.host().setAnswer("hasVideo", false);
        // Repeated taps bring up the message once, not one copy for each tap.
        hammer(row.button, 0.3);
        EXPECT_THAT(texts(), Contains(kNoVideoMessage).Times(1));
        game.host().setAnswer("hasVideo", true);
    }
    game.tap(row.button);
    // A single call also shows that none of the taps made while no video was ready asked for one.
    EXPECT_THAT(hostCalls(), Contains(testing::StartsWith("showVideo")).Times(1));

    showEmptyScene();
    game.answerVideo(1);
    // With its screen gone the video still counts towards the quest, but the row's own gain is not
    // given and nothing is left marked as rewarding.
    EXPECT_EQ(gain(), (Amounts{{"quest videos", 1}}));
    EXPECT_FALSE(LevelScene::rewarding);
}

// Runs both tests for each of the 19 rows, 38 cases in all.
INSTANTIATE_TEST_SUITE_P(Every, VideosTest, testing::ValuesIn(kRows));

}  // namespace
