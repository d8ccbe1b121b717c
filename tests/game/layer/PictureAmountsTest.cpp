// Each amount of coins, boosters, lives or time that a picture shows, and each price in coins,
// against the table that the game pays or charges it from. The asset build writes down in
// "amounts/" what it drew.
#include <map>
#include <set>

#include "Classes/game/ContinueOffers.h"
#include "Classes/hard/HardRewards.h"
#include "Classes/layer/dormant/NoadLayer.h"
#include "Classes/layer/dormant/PreregistrantLayer.h"
#include "Classes/layer/flow/LifeAddTwoLayer.h"
#include "Classes/layer/flow/LifeLayer.h"
#include "Classes/layer/flow/PropLayer.h"
#include "Classes/layer/flow/SetLayer.h"
#include "Classes/layer/map/OffLineLayer.h"
#include "Classes/layer/rewards/DailyLayer.h"
#include "Classes/layer/rewards/SeasonalEvent.h"
#include "Classes/layer/rewards/TupLayer.h"
#include "Classes/layer/rewards/UpdateGift.h"
#include "Classes/layer/rewards/WatchVideo.h"
#include "Classes/layer/store/CountDownSale.h"
#include "Classes/layer/store/Goods.h"
#include "Classes/layer/store/PiggyBank.h"
#include "Classes/layer/store/SaleLayer.h"
#include "Classes/layer/store/ShopLayer2.h"
#include "tests/support/GameTest.h"

namespace {

// Reads one number from each row of a table, in table order. Taking the array by reference lets
// the compiler work out its length, and the pointer to member picks the field.
template <typename Row, size_t count, typename Part>
std::vector<int> partOf(const Row (&table)[count], Part part) {
    std::vector<int> amounts;
    for (const Row& row : table) amounts.push_back(row.*part);
    return amounts;
}

// A pack states a single number of tools, which is given for each of the first two boosters and
// not for the third. The pack is rewritten as a Reward so that it can be compared like the others.
Reward revivePack(int item) {
    const ReviveGift::Pack& pack = ReviveGift::packOf(item);
    return {.tools = {pack.tools, pack.tools, 0}, .coins = pack.coins};
}

// A reward, or a list of them, in the pictures of `source`, and what the game pays.
struct Paid {
    // Names the property list "amounts/<source>.plist".
    const char* source;
    // The key inside that list under which the drawn amounts stand.
    const char* table;
    // In the order in which the pictures are numbered, since the comparison goes row by row. A
    // reward drawn without numbers is a list of one.
    std::vector<Reward> rewards;
};

// Copies a whole table into a vector, so that it fits the same field as the rewards written
// singly.
template <size_t count>
std::vector<Reward> all(const Reward (&table)[count]) {
    return {std::begin(table), std::end(table)};
}

// The amounts come from the constants that the game itself uses, so a changed table is compared
// with the pictures at once and nothing has to be repeated here. Just the names of the drawings
// are written by hand.
const Paid kPaid[] = {
    {"daily", "days", all(kDailySteps)},
    {"event", "claims", all(kEventClaimRewards)},
    {"event", "gifts", all(kFreeGifts)},
    {"watch", "videos", all(kVideoRewards)},
    {"gifts", "comeback", {kComebackGift}},
    {"gifts", "update", {kUpdateGift}},
    {"gifts", "like", {kLikeGift}},
    {"gifts", "sign_up", {kSignUpGift}},
    {"continues",
     "packs",
     {revivePack(PurchaseItem::ReviveGift), revivePack(PurchaseItem::ReviveGift2)}},
    {"store", "hot_offer", {kTimedOffers[0].reward}},
    {"store", "no_ads_offer", {kTimedOffers[1].reward}},
    {"store", "limited_offer", {kTimedOffers[2].reward}},
    {"store", "special_sale", {kSpecialSale.reward}},
    {"store", "mega_sale", {kMegaSale.reward}},
    {"store", "piggy_bank", {{.coins = kPiggyFullCoins}}},
    {"store", "no_ads_bundle", {kNoAdsBundle}},
    {"store", "settings_coins", {kSettingsCoins}},
    {"store", "handful", {kNoAdsHandful}},
};

// A count, a price in coins, or a list of them, in the pictures of `source`, and what the game
// gives or charges.
struct Counted {
    // Together with `name`, this finds the drawing just as in Paid.
    const char* source;
    const char* name;
    // A single amount is held as a list of one, which is also how drawnNumbers returns it.
    std::vector<int> amounts;
};

// Lists keep the order of the drawings: the coin packs go from the smallest to the largest, and
// the booster amounts follow kToolOffers. The bells leave out the first entry of their table, so
// the picture numbered 1 is compared with entry 1.
const Counted kCounted[] = {
    {"gifts", "comeback_carrots", {kComebackCarrots}},
    {"event", "bells", {kBellsForClaim.begin() + 1, kBellsForClaim.end()}},
    {"lives", "full_lives", {kLivesInPack}},
    {"lives", "full_price", {kLivesPackPrice}},
    {"lives", "endless_seconds", {kEndlessLivesSeconds}},
    {"lives", "endless_price", {kEndlessLivesPrice}},
    {"lives", "video_lives", {kLivesForVideo}},
    {"lives_video", "lives", {kLivesForTheVideo}},
    {"boosters", "pack_coins", partOf(kToolOffers, &ToolOffer::packCoins)},
    {"boosters", "pack_tools", {kToolsInPack}},
    {"boosters", "pack_seconds", {kPackUnlimitedSeconds}},
    {"boosters", "single", {kSingleBoosters}},
    {"boosters", "triple", {kTripleBoosters}},
    {"boosters", "video_coins", {kBoosterVideoCoins}},
    {"coin_shop", "video_coins", {kCoinShopVideoCoins}},
    {"piggy_bank", "coins_per_win", {kPiggyCoinsPerWin}},
    {"store",
     "coin_packs",
     {coinsInPack(PurchaseItem::Coins250), coinsInPack(PurchaseItem::Coins1450),
      coinsInPack(PurchaseItem::Coins6170), coinsInPack(PurchaseItem::Coins14750),
      coinsInPack(PurchaseItem::Coins31250)}},
};

// By `HardPrize::Type`.
constexpr const char* kHardPrizeKinds[] = {"spoon",         "hammer",      "windmill", "moves",
                                           "line_and_bomb", "colour_bomb", "",         "coins",
                                           "carrots",       "lives",       "costume"};

class PictureAmountsTest : public GameTest {
protected:
    // A missing file is reported and then treated as an empty document. The failure is not fatal,
    // as the function has to return something, and the callers go on to find no amounts in it.
    static Document drawn(const std::string& source) {
        const auto file = Document::loadPropertyList(format("amounts/%s.plist", source.c_str()));
        if (!file) ADD_FAILURE() << "nothing drawn by " << source;
        return file ? *file : *Document::parseJson("{}");
    }

    // A list is numbered from 1; anything else is a single reward.
    static std::vector<Holdings> drawnRewards(const std::string& source, const std::string& table) {
        const auto drawing = drawn(source).getObject(table);
        // An unknown table gives an empty list, which cannot equal a list of paid rewards, so a
        // wrong name fails the test.
        if (!drawing) return {};
        if (!drawing->has("1")) return {holdingsOf(rewardIn(*drawing))};
        std::vector<Holdings> rows;
        // Reading ends at the first missing number: with rows 1, 2 and 4 drawn, two are returned,
        // and the comparison fails on the length.
        for (int row = 1; drawing->has(std::to_string(row)); ++row) {
            rows.push_back(holdingsOf(rewardIn(*drawing->getObject(std::to_string(row)))));
        }
        return rows;
    }

    static std::vector<int> drawnNumbers(const std::string& source, const std::string& name) {
        const Document file = drawn(source);
        // The name is there but holds no object, so it is a plain number and becomes a list of
        // one.
        if (file.has(name) && !file.getObject(name)) return {file.getInt(name)};
        const auto list = file.getObject(name);
        std::vector<int> numbers;
        // `list` is null when the name is absent, and the test in front of `has` then leaves the
        // result empty.
        for (int row = 1; list && list->has(std::to_string(row)); ++row) {
            numbers.push_back(list->getInt(std::to_string(row)));
        }
        return numbers;
    }

    // Paid rewards pass through the same holdingsOf as the drawn ones, so both sides are compared
    // in one form.
    static std::vector<Holdings> rowsOf(const std::vector<Reward>& rewards) {
        std::vector<Holdings> rows;
        for (const Reward& reward : rewards) rows.push_back(holdingsOf(reward));
        return rows;
    }
};

TEST_F(PictureAmountsTest, EachRewardIsDrawnAsItIsPaid) {
    for (const auto& [source, table, rewards] : kPaid) {
        // Names the drawing in the failure message, since one loop covers the whole table.
        SCOPED_TRACE(format("%s/%s", source, table));
        EXPECT_EQ(drawnRewards(source, table), rowsOf(rewards));
    }
}

TEST_F(PictureAmountsTest, EachCountAndPriceIsDrawnAsItIsGivenOrCharged) {
    for (const auto& [source, name, amounts] : kCounted) {
        EXPECT_EQ(drawnNumbers(source, name), amounts) << source << "/" << name;
    }
}

// A price picture is named after the price that it shows.
TEST_F(PictureAmountsTest, EveryBoosterPriceHasItsPicture) {
    // Sets are used because several boosters may share a price, and one picture then serves them
    // all.
    std::set<int> charged;
    for (const ToolOffer& offer : kToolOffers) charged.insert(offer.price);
    // Inserts both prices of the row, for one and for three; the last member plays no part here.
    for (const auto& [one, three, _] : kOutToolOffers) charged.insert({one, three});
    const std::vector<int> drawnPrices = drawnNumbers("boosters", "coin_prices");
    // Equality works both ways: a price without a picture fails, and so does a picture of a price
    // that is not charged. Order and repeats in the drawing do not count.
    EXPECT_EQ(std::set(drawnPrices.begin(), drawnPrices.end()), charged);
}

// The hard track's cards of the stages that give more than one thing: "g" is the free column,
// "t" the paid one, and then the stage.
TEST_F(PictureAmountsTest, EachHardCardWithSeveralPrizesShowsThemAll) {
    const Document cards = drawn("hard");
    std::set<std::string> expected;
    for (int row = 0; row < kHardStages; ++row) {
        // Decided for the row as a whole, so a stage that passes needs a card in both columns.
        if (!hasExtraPrizes(row)) continue;
        // Spelling out the first pair fixes the type for the second, which could not be deduced
        // from its braces alone.
        for (const auto& [column, letter] : {std::pair{Column::Free, 'g'}, {Column::Paid, 't'}}) {
            // Rows count from 0 and cards from 1, so row 0 gives "g1" and "t1".
            const std::string card = letter + std::to_string(row + 1);
            expected.insert(card);
            // Maps make the order of the prizes on a card irrelevant and put the kinds side by
            // side under the same names.
            std::map<std::string, int> given, shown;
            for (const HardPrize& prize : stagePrizes(column, row)) {
                // Adds up, so two prizes of one kind have to be drawn as their sum.
                given[kHardPrizeKinds[prize.type]] += prize.amount;
            }
            const auto drawing = cards.getObject(card);
            // A card that was not drawn leaves `shown` empty, which then differs from what is
            // given.
            for (const std::string& kind :
                 drawing ? drawing->names() : std::vector<std::string>{}) {
                shown[kind] = drawing->getInt(kind);
            }
            EXPECT_EQ(shown, given) << card;
        }
    }
    const std::vector<std::string> names = cards.names();
    // Catches what the loop cannot see: a card drawn for a stage that is not due one.
    EXPECT_EQ(std::set(names.begin(), names.end()), expected);
}

}  // namespace
