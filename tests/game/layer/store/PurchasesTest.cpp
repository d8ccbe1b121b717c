// Every purchase that a screen offers: what its button orders, and what the answer leaves stored.
#include "Classes/game/ContinueOffers.h"
#include "Classes/layer/flow/PropLayer.h"
#include "Classes/layer/flow/SetLayer.h"
#include "Classes/layer/store/CountDownSale.h"
#include "Classes/layer/store/Goods.h"
#include "Classes/layer/store/PiggyBank.h"
#include "Classes/layer/store/SaleLayer.h"
#include "Classes/layer/store/ShopLayer2.h"
#include "tests/support/StoreTest.h"

namespace {

enum Screen { Store, CoinShop, Timed, OneTime, Piggy, Booster, Settings, HardTrack, Revive };
// Indexed by Screen, so the names have to keep the order of the enumerators.
constexpr const char* kScreenNames[] = {"Store",   "CoinShop", "Timed",     "OneTime", "Piggy",
                                        "Booster", "Settings", "HardTrack", "Revive"};
// Whether the purchase also switches the ads off, checked through key::noAds.
enum Ads { AdsStay, AdsEnd };

// One purchase: the way to its button, the item it must order and all that it may leave stored.
// What variant means depends on the screen, and screens without a choice have 0 there.
struct Row {
    Screen screen;
    int variant;  // the offer's index, the level, the booster's slot or the levels started
    const char* button;
    int item;
    Reward reward;
    Ads ads;
    const char* flag = nullptr;  // a key that the purchase sets
};

// The same count for all three boosters of a group: each(5) is {5, 5, 5}.
constexpr std::array<int, 3> each(int count) {
    return {count, count, count};
}

// clang-format off
constexpr Row kRows[] = {
    {Store, 0, "diban_250/Button_pay", 1, {.coins = 250}, AdsStay, "FirstBuySuperSell"},
    {Store, 0, "diban_1450/Button_pay", 2, {.coins = 1450}, AdsStay},
    {Store, 0, "diban_6170/Button_pay", 3, {.coins = 6170}, AdsStay},
    {Store, 0, "diban_14750/Button_pay", 4, {.coins = 14750}, AdsStay},
    {Store, 0, "diban_31250/Button_pay", 5, {.coins = 31250}, AdsStay},
    {Store, 0, "removead/Button_pay", 22, {{}, {}, kHour, 2500}, AdsEnd},
    {Store, 0, "Super_Sale/Button_pay", 6, {each(1), {}, kHour, 2000}, AdsStay, "super_offer"},
    {Store, 0, "Special_Sale/Button_pay", 7, {each(2), {}, 2 * kHour, 3000}, AdsEnd},
    {Store, 0, "Luxury_Sale/Button_pay", 9, {each(5), each(5), 5 * kHour, 7000}, AdsEnd},
    {Store, 0, "Mega_Sale/Button_pay", 8, {each(10), each(10), 10 * kHour, 12000}, AdsEnd},
    {CoinShop, 0, "diban_250/Button_pay", 1, {.coins = 250}, AdsStay, "FirstBuySuperSell"},
    {CoinShop, 0, "diban_1450/Button_pay", 2, {.coins = 1450}, AdsStay},
    {CoinShop, 0, "diban_6170/Button_pay", 3, {.coins = 6170}, AdsStay},
    {CoinShop, 0, "diban_14750/Button_pay", 4, {.coins = 14750}, AdsStay},
    {CoinShop, 0, "diban_31250/Button_pay", 5, {.coins = 31250}, AdsStay},
    {Timed, 0, "Button_1", 17, kTimedOffers[0].reward, AdsStay, "hot_offer"},
    {Timed, 1, "Button_1", 19, kTimedOffers[1].reward, AdsEnd, "noad_offer"},
    {Timed, 2, "Button_1", 18, kTimedOffers[2].reward, AdsEnd, "lim_offer"},
    {OneTime, 199, "Button_1", 7, kSpecialSale.reward, AdsEnd, "frist_special_offer"},
    {OneTime, 200, "Button_1", 8, kMegaSale.reward, AdsEnd, "frist_mega_offer"},
    {Piggy, 0, "Button_1", 16, {.coins = kPiggyFullCoins}, AdsStay},
    {Booster, 0, "Button_3", 10,
     {{kToolsInPack, 0, 0}, {}, kPackUnlimitedSeconds, kToolOffers[0].packCoins}, AdsStay},
    {Booster, 1, "Button_3", 11,
     {{0, kToolsInPack, 0}, {}, kPackUnlimitedSeconds, kToolOffers[1].packCoins}, AdsStay},
    {Booster, 2, "Button_3", 12,
     {{0, 0, kToolsInPack}, {}, kPackUnlimitedSeconds, kToolOffers[2].packCoins}, AdsStay},
    {Settings, 0, "Button_7.99", 15, kNoAdsBundle, AdsEnd},
    {Settings, 0, "Button_0.99", 2, kSettingsCoins, AdsEnd},
    {HardTrack, 0, "Button_pay", 20, {}, AdsEnd},
    {Revive, 2, "Button_pay", 13, {{1, 1, 0}, {}, 0, 100}, AdsEnd},
    {Revive, 1, "Button_pay", 14, {{5, 5, 0}, {}, 0, 2500}, AdsEnd},
};
// clang-format on

void PrintTo(const Row& row, std::ostream* out) {
    *out << kScreenNames[row.screen] << row.item;
}

// The fixture ends its set-up with the order placed, so a test body starts at the point where the
// store's answer is due.
class PurchasesTest : public StoreTest, public testing::WithParamInterface<Row> {
protected:
    // The button is tapped here for both tests. If the order is not the row's item, the ASSERT
    // ends the set-up and the body is not run.
    void SetUp() override {
        openScreen();
        game.tap(row.button);
        ASSERT_THAT(hostCalls(), Contains(format("buyGoods(%d)", row.item)));
    }

    // Leaves the row's button within reach. What a screen reads while it opens is set first, such
    // as the full piggy bank before the map is entered.
    void openScreen() {
        switch (row.screen) {
            case Store:
                enterMap();
                press("shopbtn");
                return scrollTo(row.button);
            case CoinShop:
                enterLevel(30);
                show<ShopLayer2>();
                return;
            case Timed:
                enterMap();
                // Set after the map is entered and before the popup is created, so the popup shows
                // the row's offer.
                LevelScene::sale_index = row.variant;
                show<CountDownSale>();
                return;
            // The variant is the level here, and it decides the sale: 199 orders item 7 and 200
            // orders item 8.
            case OneTime: enterMap(row.variant); return press("Button_pay2");
            case Piggy:
                key::pigBankCoins.set(2000);
                enterMap();
                return press("Button_saving");
            case Booster:
                enterLevel(30);
                show<PropLayer>()->setTools(row.variant);
                return game.wait(1);
            case Settings:
                enterLevel(30);
                show<SetLayer>();
                return;
            case HardTrack: launchAt(30); return enterHardTrack();
            case Revive: return runOutOfMoves();
        }
    }

    // Drags the store's list until the row's button can be reached.
    void scrollTo(const std::string& button) {
        // Each drag moves the list up by about 100, and the wait lets it come to rest before the
        // height is read again. The limit of 20 keeps a button that never gets there from looping
        // for ever.
        for (int drags = 0; drags < 20 && drive::findShown(button)->boxInWindow().centre().y < 250;
             ++drags) {
            game.drag({300, 400}, {300, 500});
            game.wait(3);
        }
    }

    // The level starts with a single move, which the tap spends, and the offer to continue then
    // appears on the board.
    void runOutOfMoves() {
        play(kStackOfLines, {{"move", "1"}}, 9);
        // Set before the last move is spent, because the number of levels started picks the offer:
        // 2 leads to item 13 and 1 to item 14.
        SDKUtil::getInstance()->gameStartCount = row.variant;
        drive::tapCell(game, {0, 0});
        // The wait is on the offer itself, since the board needs an unknown time to settle, and
        // fails after 10 seconds.
        ASSERT_TRUE(game.waitUntil([] { return ContinueOffer::on(board()) != nullptr; }, 10));
        game.wait(1);
    }

    // Checks the whole stock against the row's reward, or against an empty one when nothing was
    // bought, so an extra gift fails as surely as a missing one.
    void expectStored(bool bought) {
        EXPECT_EQ(stored(), holdingsOf(bought ? row.reward : Reward{}));
        EXPECT_EQ(key::noAds.get(), bought && row.ads == AdsEnd);
        // For a row without a flag both sides are false, and the null name is never looked up.
        EXPECT_EQ(row.flag && keys::getBool(row.flag, false), bought && row.flag);
        if (row.screen == Piggy) {
            EXPECT_EQ(key::pigBankCoins.get(), bought ? 0 : 2000);
        } else if (row.screen == HardTrack) {
            // The first '1' in "_paylist" stands at the item's number less one, so item 20 is
            // found at index 19. Before the purchase it must not be there.
            EXPECT_EQ(savedText("_paylist").find('1') == row.item - 1u, bought);
        }
    }

    const Row& row = GetParam();
};

// The first answer refuses the order placed in SetUp, so the button has to be tapped again for the
// second. The same stock is expected at once and 8 seconds later, so the show may neither add nor
// lose anything.
TEST_P(PurchasesTest, AFailureGivesNothingAndASuccessIsStoredBeforeItsShow) {
    game.answerPurchase(0, row.item);
    game.wait(1);
    expectStored(false);

    game.tap(row.button);
    game.answerPurchase(1, row.item);
    expectStored(true);

    game.wait(8);
    expectStored(true);
    // By now the coins must be in the saved money itself.
    EXPECT_EQ(saved("_money"), row.reward.coins);
    EXPECT_FALSE(LevelScene::rewarding);
}

// The order is still open when its scene is replaced. The goods are granted, and since no show can
// run, the rewarding flag must stay clear.
TEST_P(PurchasesTest, ItIsGrantedWhenItsScreenHasGone) {
    showEmptyScene();
    game.answerPurchase(1, row.item);
    expectStored(true);
    EXPECT_FALSE(LevelScene::rewarding);
}

// Runs both tests for each of the 29 rows, 58 cases in all.
INSTANTIATE_TEST_SUITE_P(Every, PurchasesTest, testing::ValuesIn(kRows));

}  // namespace
