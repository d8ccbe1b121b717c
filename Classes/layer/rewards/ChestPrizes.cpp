/*
 * Looks up what a chest holds and pays it out. `chestPrizes` takes a table by the kind of chest
 * and a row by the level reached; each `ChestPrize` it returns can then name its picture or grant
 * itself.
 */
#include "Classes/layer/rewards/ChestPrizes.h"

#include <algorithm>

#include "Classes/layer/widgets/Reward.h"
#include "Classes/utils/DataManager.h"
#include "Classes/utils/PropSystem.h"

namespace {

using enum PrizeType;

constexpr int kRows = 10;
constexpr int kLevelsPerRow = 100;

struct PrizeTable {
    int coins;
    PrizeType rows[kRows][2];
};

// clang-format off
constexpr PrizeTable kLevelPrizes{15, {
    {LineAndBomb, Hammer}, {LineAndBomb, Life}, {Hammer, Life}, {LineAndBomb, Hammer},
    {LineAndBomb, Life},   {LineAndBomb, Hammer}, {LineAndBomb, Life}, {Hammer, Life},
    {LineAndBomb, Hammer}, {LineAndBomb, Life}}};
constexpr PrizeTable kStarPrizes{10, {
    {Life, Moves}, {Life, Moves}, {Life, Moves}, {Life, Moves}, {Life, LineAndBomb},
    {Life, Moves}, {Life, Moves}, {Life, Moves}, {Life, Moves}, {Life, LineAndBomb}}};
// clang-format on

int boosterOf(PrizeType type) {
    // `Spoon` is the first booster, so `Hammer` gives 1. `Coins` and `Life` would come out
    // negative, which is why the callers sort them out first.
    return static_cast<int>(type) - static_cast<int>(Spoon);
}

}  // namespace

const char* ChestPrize::picture() const {
    if (type == Coins) return kCoinPicture;
    return type == Life ? kLifePicture : kBoosterPictures[boosterOf(type)];
}

void ChestPrize::grant(int chestKind) const {
    if (type == Coins) {
        PropSystem::getInstance()->addCoins(amount);
    } else if (type == Life) {
        DataManager* data = DataManager::getInstance();
        data->setLifeType(data->getMaxLifeList(), chestKind);
    } else {
        PropSystem::getInstance()->addBooster(boosterOf(type), amount);
    }
}

std::array<ChestPrize, kChestCards> chestPrizes(int chestKind, int maxLevel) {
    const PrizeTable& table = chestKind == kStarChest ? kStarPrizes : kLevelPrizes;
    // Levels 1 to 100 read row 0 and 101 to 200 row 1; after ten rows it starts over, so 1001 is
    // at row 0 again. Level 0 is held at row 0.
    const auto& [second, third] = table.rows[std::max(maxLevel - 1, 0) / kLevelsPerRow % kRows];
    return {{{Coins, table.coins}, {second, 1}, {third, 1}}};
}
