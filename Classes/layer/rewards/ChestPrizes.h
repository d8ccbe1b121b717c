// What the chests hold. The first card is always coins; the other two change every hundred levels.
#pragma once

#include <array>

// Boosters follow in the order of `kBoosterPictures`.
enum class PrizeType { Coins, Life, Spoon, Hammer, Windmill, Moves, LineAndBomb, ColourBomb };

struct ChestPrize {
    PrizeType type;
    int amount;

    const char* picture() const;
    // In memory only. A life is kept as a spare, marked with the kind of chest it came from.
    void grant(int chestKind) const;
};

inline constexpr int kChestCards = 3;

std::array<ChestPrize, kChestCards> chestPrizes(int chestKind, int maxLevel);
