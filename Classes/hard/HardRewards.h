// What the fifty stages of the hard track give: a free reward each, and a paid one for those who
// own the Treasure Map.
#pragma once

#include <string>
#include <vector>

inline constexpr int kHardStages = 50;

enum class Column { Paid, Free };

struct HardPrize {
    enum Type {
        Spoon,
        Hammer,
        Windmill,
        Moves,
        LineAndBomb,
        ColourBomb,
        Coins = 7,
        Carrots,
        Lives,
        Costume,  // the amount is its number
    };

    Type type;
    int amount;

    std::string picture() const;
    int count() const { return type == Costume ? 1 : amount; }
};

// Rows count from 0: row i holds stage i + 1.
HardPrize mainPrize(Column column, int row);
// The first stage and the last two give more than one thing.
bool hasExtraPrizes(int row);
// All that a row gives, the main prize first, as its card shows it.
std::vector<HardPrize> stagePrizes(Column column, int row);

bool isClaimed(Column column, int row);
// Grants the row's prizes, notes the claim and saves. Returns what was granted, the main one first.
std::vector<HardPrize> claimPrizes(Column column, int row);
