// Counts at the top of their range, or amounts far beyond it from the store or the host: whatever
// is added stops at the count's ceiling, and nothing wraps round to a loss.
#include <climits>

#include "Classes/hard/HardRewards.h"
#include "Classes/layer/flow/LifeLayer.h"
#include "Classes/layer/flow/PropLayer.h"
#include "Classes/layer/flow/WinLayer.h"
#include "Classes/utils/Amounts.h"
#include "Classes/utils/DataManager.h"
#include "Classes/utils/LifeSystem.h"
#include "Classes/utils/PropSystem.h"
#include "tests/support/StoreTest.h"

namespace {

using testing::HasSubstr;

// Both ceilings come from the ranges that the game itself uses, so the tests follow if one is
// moved.
constexpr int kMostCoins = amount::kCoins.most;
constexpr int kMostOfACount = amount::kCounts.most;

class AmountsTest : public StoreTest {
protected:
    // The purse holds its coins in memory beside the saved ones. Setting the member alone would
    // leave the save behind until the next SaveData.
    static void setCoins(int coins) {
        PropSystem::getInstance()->money = coins;
        PropSystem::getInstance()->SaveData();
    }
};

TEST_F(AmountsTest, OwedCoinsFillThePurseUpToItsCeiling) {
    struct Case {
        int coins, owed, paid;
    };
    enterMap();
    // 9000 + INT_MAX does not fit in an int, so the sum has to be limited before it is made. The
    // last case, 9000 + 500, shows that an ordinary debt is paid to the coin.
    for (const auto& [coins, owed, paid] :
         {Case{9000, INT_MAX, kMostCoins}, Case{kMostCoins - 100, 500, kMostCoins},
          Case{kMostCoins, kMostCoins, kMostCoins}, Case{9000, 500, 9500}}) {
        SCOPED_TRACE(owed);
        setCoins(coins);
        key::owedCoins.set(owed);
        showBareMap();
        EXPECT_EQ(saved("_money"), paid);
        EXPECT_EQ(PropSystem::getInstance()->money, paid);
        // The debt is cleared even where only part of it fits: with room for 100 and 500 owed, the
        // other 400 are dropped.
        EXPECT_EQ(key::owedCoins.get(), 0);
    }
}

// The host may set the coins of a win to anything. A video doubles them.
TEST_F(AmountsTest, AWinPaysTheRemoteAmountOnlyWithinItsRange) {
    struct Case {
        int remote;
        bool video;
        int gain;
    };
    constexpr int kLevel = 12;
    launchAt(kLevel);
    testing::internal::CaptureStderr();
    // The remote amount is brought into its range first and doubled afterwards, so INT_MAX gives
    // 100,000 and with the video 200,000. Doubling 1,500,000,000 first would already overflow an
    // int. A negative amount pays 0 and takes nothing away.
    for (const auto& [remote, video, gain] :
         {Case{INT_MAX, false, 100'000}, Case{INT_MAX, true, 200'000},
          Case{1'500'000'000, true, 200'000}, Case{-40, false, 0}, Case{45, true, 90}}) {
        SCOPED_TRACE(remote);
        setCoins(9000);
        key::winCoins.set(remote);
        // Puts the top level back, so that every round wins the level from the same state as the
        // first.
        DataManager::getInstance()->setMaxLv(kNormalMode, kLevel);
        drive::openLevel(game, kLevel);
        makeWinningMove();
        expectPopup("WinLayer");
        game.wait(3);
        if (video) {
            game.tap("Button_free");
            game.answerVideo(1);
        } else {
            game.tap("Button_next");
        }
        EXPECT_EQ(saved("_money"), 9000 + gain);
        // More screens with a Button_next may follow the payment. The loop taps through them until
        // the map is back, and gives up after 20 rounds so that a stuck screen cannot hang the
        // test.
        for (int taps = 0; taps < 20 && scene() != "LevelScene"; ++taps) {
            if (isShown("Button_next")) game.tap("Button_next");
            game.wait(0.5);
        }
    }
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_THAT(log, HasSubstr("win_coin_nomal = 2147483647"));
    // The first and the last place of the name are the same, so it was logged once, although later
    // rounds also had values out of range.
    EXPECT_EQ(log.find("win_coin_nomal"), log.rfind("win_coin_nomal")) << "one line";
}

// Coins, boosters and unlimited lives at once, bought in a level.
TEST_F(AmountsTest, ABoosterPackStopsEachCountAtItsCeiling) {
    enterLevel(30);
    // Each count starts just short of its ceiling, by 10 coins, one booster and 60 seconds, so the
    // pack has to overshoot all three.
    setCoins(kMostCoins - 10);
    PropSystem::getInstance()->tool(0) = kMostOfACount - 1;
    PropSystem::getInstance()->SaveData();
    LifeSystem::getInstance()->setTwoHour(amount::kSeconds.most - 60);
    show<PropLayer>()->setTools(0);
    game.wait(1);
    game.tap("Button_3");
    game.answerPurchase(1, 10);
    game.wait(1);
    EXPECT_EQ(saved("_money"), kMostCoins);
    EXPECT_EQ(saved("_tool1"), kMostOfACount);
    // Lives are not counted while the unlimited time runs.
    EXPECT_FALSE(key::livesCounted.get());
    EXPECT_EQ(key::unlimitedSeconds.get(), amount::kSeconds.most);
}

TEST_F(AmountsTest, AWinAddsNothingToCountsAtTheirCeiling) {
    launchWith({{"_maxstar", kMostOfACount},
                {"_christmastargetnum", kMostOfACount},
                {"_christmasgetnum", 1},
                {"_ranklevel", kMostOfACount}});
    key::winStreak.set(INT_MAX);
    key::rankMode.set(true);
    WinLayer::create()->setData(3, 100);
    // The streak starts above its ceiling and is brought down to it. The other counts start
    // exactly at theirs and have to stay there.
    EXPECT_EQ(key::winStreak.get(), kMostOfACount);
    EXPECT_EQ(saved("_maxstar"), kMostOfACount);
    EXPECT_EQ(saved("_christmastargetnum"), kMostOfACount);
    EXPECT_EQ(saved("_ranklevel"), kMostOfACount);
}

// Stored timers may be anything too, and the map counts down from them.
TEST_F(AmountsTest, StoredLifeTimersOutOfRangeCountDownWithinIt) {
    launchWith();
    key::livesCounted.set(false);
    // The time from INT_MIN to now does not fit in an int, so a plain subtraction of this clock
    // would overflow.
    key::lifeClock.set(INT_MIN);
    key::unlimitedSeconds.set(INT_MAX);
    LifeSystem* lives = LifeSystem::getInstance();
    EXPECT_EQ(lives->secondsLeft(), amount::kSeconds.most);
    // Another hour on a full timer changes nothing, neither in what is left nor in what is stored.
    lives->setTwoHour(kHour);
    EXPECT_EQ(lives->secondsLeft(), amount::kSeconds.most);
    EXPECT_EQ(key::unlimitedSeconds.get(), amount::kSeconds.most);
}

// Stored lives may be anything. What is given counts from the nearest end of their range.
TEST_F(AmountsTest, LivesGivenToAStoredCountOutOfRangeEndInRange) {
    enterMap();
    // INT_MAX plus five would wrap round, INT_MIN has to count as an empty store of lives, and 2 +
    // 5 passes the limit in the ordinary way. All three end at maxLife.
    for (const int stored : {INT_MAX, INT_MIN, 2}) {
        SCOPED_TRACE(stored);
        key::life.set(stored);
        claimPrizes(Column::Free, 0);  // five lives
        EXPECT_EQ(key::life.get(), key::maxLife.get());
    }

    key::life.set(INT_MIN);
    show<LifeLayer>();
    game.tap("bg/Button_3");
    game.answerVideo(1);
    // INT_MIN counts as 0, so the count afterwards is exactly the video's gift. The list of stored
    // lives gets no entry.
    EXPECT_EQ(key::life.get(), kLivesForVideo);
    EXPECT_EQ(savedText("_lifelist"), "");
}

TEST_F(AmountsTest, CarrotsFedToAFullPetStopAtTheCeiling) {
    enterMap();
    DataManager* data = DataManager::getInstance();
    // Both setters add to what is there, so one call each takes a fresh save to the ceiling.
    data->setLoBo(1, kMostOfACount);
    data->setMaxIntimacy(kMostOfACount);
    key::petGuideShown.set(true);
    key::petVideosLeft.set(3);
    press("petbtn");
    game.wait(0.5);
    game.tap("Button_luobo");
    game.answerVideo(1);
    game.wait(4);
    // The carrots are used up although the pet has no room left for what they add.
    EXPECT_EQ(saved("_lobo"), 0);
    EXPECT_EQ(saved("_maxintimacy"), kMostOfACount);
}

TEST_F(AmountsTest, APiggyBankBoughtNearTheCeilingFillsThePurse) {
    key::pigBankCoins.set(2000);
    enterMap();
    setCoins(kMostCoins - 1000);
    press("Button_saving");
    game.tap("Button_1");
    game.answerPurchase(1, 16);
    game.wait(6);
    EXPECT_EQ(saved("_money"), kMostCoins);
    // The bank's 2000 coins meet room for 1000. What does not fit is not kept as a debt, which the
    // next map would try to pay.
    EXPECT_EQ(key::owedCoins.get(), 0);
}

}  // namespace
