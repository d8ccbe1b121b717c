/*
 * Holds the prize table of the hard track and turns a claim into goods. A row's prizes are its
 * main one from the table followed by any extras; claimPrizes grants them, notes the claim and
 * saves. Rows are not range-checked, so callers must pass 0 to 49.
 */
#include "Classes/hard/HardRewards.h"

#include <algorithm>

#include "Classes/layer/widgets/Costume.h"
#include "Classes/layer/widgets/Reward.h"
#include "Classes/utils/Amounts.h"
#include "Classes/utils/DataManager.h"
#include "Classes/utils/PropSystem.h"
#include "Classes/utils/StoreKeys.h"

namespace {

using enum HardPrize::Type;

// By type. The numbers 6 and 9 both stand for lives.
constexpr std::array spritename{kBoosterPictures[0], kBoosterPictures[1], kBoosterPictures[2],
                                kBoosterPictures[3], kBoosterPictures[4], kBoosterPictures[5],
                                kLifePicture,        kCoinPicture,        kCarrotPicture,
                                kLifePicture};

// The paid prize stands first, so in every row of the table the left pair is the paid one.
struct StageRewards {
    HardPrize paid;
    HardPrize free;
};

// Indexed by row, which is the stage less one. A row left out would still compile, and the last
// stages would then give {Spoon, 0}.
constexpr StageRewards hardRewards[kHardStages] = {
    {{Coins, 80}, {Coins, 50}},  // stage 1
    {{Moves, 1}, {Moves, 1}},
    {{Carrots, 1}, {Coins, 30}},
    {{Moves, 1}, {Coins, 30}},
    {{LineAndBomb, 1}, {Spoon, 1}},
    {{Lives, 1}, {Spoon, 1}},
    {{Carrots, 1}, {Coins, 30}},
    {{Spoon, 2}, {Moves, 1}},
    {{Spoon, 2}, {Spoon, 2}},
    {{ColourBomb, 1}, {Lives, 5}},  // stage 10
    {{Carrots, 1}, {Coins, 30}},
    {{Windmill, 2}, {Spoon, 1}},
    {{Lives, 5}, {Carrots, 1}},
    {{LineAndBomb, 1}, {Windmill, 1}},
    {{LineAndBomb, 1}, {Coins, 50}},
    {{Windmill, 1}, {Spoon, 1}},
    {{Moves, 1}, {Moves, 1}},
    {{Lives, 2}, {Lives, 1}},
    {{Spoon, 2}, {Windmill, 1}},
    {{Coins, 50}, {Coins, 30}},  // stage 20
    {{Windmill, 2}, {Spoon, 1}},
    {{Carrots, 1}, {Lives, 1}},
    {{Hammer, 1}, {LineAndBomb, 1}},
    {{Moves, 1}, {Moves, 1}},
    {{Hammer, 1}, {ColourBomb, 1}},
    {{Carrots, 1}, {Coins, 30}},
    {{Coins, 50}, {Lives, 1}},
    {{Windmill, 1}, {Spoon, 1}},
    {{Spoon, 1}, {Coins, 30}},
    {{Lives, 5}, {LineAndBomb, 2}},  // stage 30
    {{Carrots, 1}, {Lives, 1}},
    {{Moves, 1}, {Moves, 1}},
    {{Coins, 50}, {Coins, 30}},
    {{LineAndBomb, 1}, {Spoon, 1}},
    {{Coins, 100}, {Carrots, 5}},
    {{Windmill, 1}, {Spoon, 1}},
    {{Carrots, 1}, {Lives, 1}},
    {{Moves, 1}, {LineAndBomb, 1}},
    {{Coins, 150}, {Coins, 100}},
    {{ColourBomb, 1}, {LineAndBomb, 1}},  // stage 40
    {{Moves, 1}, {Moves, 1}},
    {{Lives, 5}, {Lives, 1}},
    {{LineAndBomb, 1}, {LineAndBomb, 1}},
    {{Coins, 200}, {Coins, 150}},
    {{Windmill, 1}, {Spoon, 1}},
    {{Carrots, 1}, {Lives, 1}},
    {{ColourBomb, 1}, {Carrots, 1}},
    {{Coins, 50}, {Spoon, 1}},
    {{Coins, 350}, {Coins, 200}},
    {{Coins, 200}, {Coins, 100}},  // stage 50
};

constexpr int kFirstRow = 0;
constexpr int kLastRow = kHardStages - 1;
// A costume's amount is its number, not a quantity: these are costumes 1 and 10, one of each.
constexpr HardPrize kFirstCostume{Costume, 1};
constexpr HardPrize kSecondCostume{Costume, 10};

// Rows 0, 48 and 49 have extras, in both columns alike; hasExtraPrizes relies on that when it asks
// the paid column alone. Costume 1 appears twice, in the paid column of row 0 and the free column
// of row 49, so a player may already own it at the end.
std::vector<HardPrize> extraPrizes(Column column, int row) {
    using Prizes = std::vector<HardPrize>;
    const bool paid = column == Column::Paid;
    switch (row) {
        case kFirstRow: return paid ? Prizes{kFirstCostume} : Prizes{{Lives, 5}};
        case kLastRow - 1: return paid ? Prizes{kSecondCostume} : Prizes{{ColourBomb, 1}};
        case kLastRow: return {{ColourBomb, 1}, paid ? HardPrize{Hammer, 1} : kFirstCostume};
        default: return {};
    }
}

bool isOwnedCostume(const HardPrize& prize) {
    return prize.type == Costume && ownsCostume(prize.amount);
}

void grant(const HardPrize& prize) {
    switch (prize.type) {
        case Coins: PropSystem::getInstance()->addCoins(prize.amount); break;
        case Carrots: DataManager::getInstance()->setLoBo(1, prize.amount); break;
        case Costume: DataManager::getInstance()->setHat(prize.amount, 1); break;
        case Lives: {
            const amount::Range lives{0, key::maxLife.fallback};
            key::life.set(lives.plus(lives.of(key::life.get()), prize.amount));
            break;
        }
        // The types from Spoon to ColourBomb, 0 to 5, are passed on as booster numbers, so their
        // order in the enum must not change.
        default: PropSystem::getInstance()->addBooster(prize.type, prize.amount);
    }
}

}  // namespace

std::string HardPrize::picture() const {
    // Costume is 10, one past the end of spritename, so it has to be caught before the lookup.
    return type == Costume ? costumePicture(amount) : spritename[type];
}

HardPrize mainPrize(Column column, int row) {
    return column == Column::Paid ? hardRewards[row].paid : hardRewards[row].free;
}

bool hasExtraPrizes(int row) {
    return !extraPrizes(Column::Paid, row).empty();
}

std::vector<HardPrize> stagePrizes(Column column, int row) {
    std::vector<HardPrize> prizes = extraPrizes(column, row);
    // The main prize goes in front: claimPrizes keeps the first entry when it drops the others,
    // and the list screen places the prizes in this order.
    prizes.insert(prizes.begin(), mainPrize(column, row));
    return prizes;
}

bool isClaimed(Column column, int row) {
    const DataManager* data = DataManager::getInstance();
    return (column == Column::Paid ? data->getVipRew(row) : data->getNolRew(row)) != 0;
}

// Does not check that the row is open or still unclaimed. The list screen does so by testing
// isOpen and by making claimed buttons untouchable; a second call would grant everything again.
std::vector<HardPrize> claimPrizes(Column column, int row) {
    std::vector<HardPrize> prizes = stagePrizes(column, row);
    // Whatever comes with a costume goes with it.
    if (std::any_of(prizes.begin() + 1, prizes.end(), isOwnedCostume)) prizes.resize(1);
    for (const HardPrize& prize : prizes) grant(prize);

    DataManager* data = DataManager::getInstance();
    column == Column::Paid ? data->setVipRew(row) : data->setNolRew(row);
    // Saved last, so that the prizes and the note of the claim are both in place by then.
    PropSystem::getInstance()->SaveData();
    return prizes;
}
