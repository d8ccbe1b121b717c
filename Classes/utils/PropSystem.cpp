/*
 * Holds coins and boosters in memory beside a second set of values as last handed to the save
 * document. Changes touch only the working set until SaveData compares the two.
 */
#include "Classes/utils/PropSystem.h"

#include <utility>

#include "Classes/app/Run.h"
#include "Classes/utils/Amounts.h"
#include "Classes/utils/DataManager.h"

PropSystem* PropSystem::getInstance() {
    return run::single<PropSystem>([] { return new PropSystem; });
}

PropSystem::PropSystem() {
    const DataManager* data = DataManager::getInstance();
    money = m_savedMoney = data->getMoney();
    for (int index = 0; index < DataManager::kToolKinds; ++index) {
        booster(index) = m_savedBoosters[index] = data->getTool(index);
    }
}

int& PropSystem::booster(int index) {
    // The order fixes the index used by the save document too; an index outside 0 to 5 throws.
    return *std::array{&tool1, &tool2, &tool3, &outTool1, &outTool2, &outTool3}.at(index);
}

void PropSystem::addBooster(int index, int count) {
    int& owned = booster(index);
    // Counting starts from 0 for a booster never owned, so adding 3 to -1 gives 3, not 2.
    owned = amount::kBoosters.plus(owned == DataManager::kNeverOwned ? 0 : owned, count);
}

void PropSystem::addCoins(int coins) {
    money = amount::kCoins.plus(money, coins);
}

void PropSystem::spendCoins(int coins) {
    money = amount::kCoins.minus(money, coins);
}

// Only what changed is handed over: the document would store "never owned" as 0.
void PropSystem::SaveData() {
    DataManager* data = DataManager::getInstance();
    // The exchange notes the new amount and returns the old one, so comparing and updating are one
    // step.
    if (std::exchange(m_savedMoney, money) != money) data->setMoney(money);
    for (int index = 0; index < DataManager::kToolKinds; ++index) {
        const int count = booster(index);
        if (std::exchange(m_savedBoosters[index], count) != count) data->setTool(index, count);
    }
    data->saveData();
}
