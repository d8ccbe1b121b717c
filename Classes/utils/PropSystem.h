// The working copy of the player's coins and boosters. Change the members, then call `SaveData`.
// A booster count of -1 means that it has never been owned.
#pragma once

#include <array>

class PropSystem {
public:
    // Of each family: "tools" are used inside a level, "out tools" are chosen before it.
    static constexpr int kToolsPerFamily = 3;
    // The levels at which the in-level boosters unlock.
    static constexpr std::array<int, kToolsPerFamily> kToolUnlockLevel{8, 13, 25};

    // First used after the save document has been read.
    static PropSystem* getInstance();

    // By index, 0 to 2.
    int& tool(int index) { return booster(index); }
    int& outTool(int index) { return booster(kToolsPerFamily + index); }
    void addTool(int index, int count) { addBooster(index, count); }
    void addOutTool(int index, int count) { addBooster(kToolsPerFamily + index, count); }
    // All six by index, the in-level ones first.
    int& booster(int index);
    void addBooster(int index, int count);

    void addTool1(int count) { addTool(0, count); }
    void addTool2(int count) { addTool(1, count); }
    void addTool3(int count) { addTool(2, count); }
    void addOutTool1(int count) { addOutTool(0, count); }
    void addOutTool2(int count) { addOutTool(1, count); }
    void addOutTool3(int count) { addOutTool(2, count); }

    // Coins are added and spent here, so that no amount can take them out of their range.
    void addCoins(int coins);
    void spendCoins(int coins);

    // Writes the whole save document, whether or not anything changed.
    void SaveData();

    int money = 0;
    int tool1 = 0, tool2 = 0, tool3 = 0;
    int outTool1 = 0, outTool2 = 0, outTool3 = 0;

private:
    PropSystem();

    int m_savedMoney = 0;
    std::array<int, 2 * kToolsPerFamily> m_savedBoosters{};
};
