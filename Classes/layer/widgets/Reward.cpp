/*
 * Stores rewards and queues what the map is to show of them. Boosters and unlimited lives are
 * stored at once, while coins go either straight to the purse or to the owed coins, which the map
 * pays out. The amounts to show add up in `LevelScene::updateRew`, so several rewards can share
 * one fly-in.
 */
#include "Classes/layer/widgets/Reward.h"

#include "Classes/scene/LevelScene.h"
#include "Classes/utils/Amounts.h"
#include "Classes/utils/DataManager.h"
#include "Classes/utils/LifeSystem.h"
#include "Classes/utils/PropSystem.h"
#include "Classes/utils/StoreKeys.h"

Reward Reward::times(int factor) const {
    Reward larger = *this;
    for (int& count : larger.tools) count = amount::kCounts.times(count, factor);
    for (int& count : larger.outTools) count = amount::kCounts.times(count, factor);
    larger.unlimitedSeconds = amount::kSeconds.times(unlimitedSeconds, factor);
    larger.coins = amount::kCoins.times(coins, factor);
    return larger;
}

void Reward::grant() const {
    // Before `grantItems`, whose save at the end then covers the coins too.
    PropSystem::getInstance()->addCoins(coins);
    grantItems();
}

void Reward::grantItems() const {
    PropSystem* props = PropSystem::getInstance();
    for (int i = 0; i < PropSystem::kToolsPerFamily; ++i) {
        if (tools[i] > 0) props->addTool(i, tools[i]);
        if (outTools[i] > 0) props->addOutTool(i, outTools[i]);
    }
    if (unlimitedSeconds > 0) LifeSystem::getInstance()->setTwoHour(unlimitedSeconds);
    props->SaveData();
}

void Reward::flyIn() const {
    key::owedCoins.add(coins);
    flyInOwed();
}

void Reward::flyInOwed() const {
    // The order of the entries is fixed: tools 0 to 2, outer tools 3 to 5, seconds 6, coins 7. Two
    // hammers and 50 coins add 2 to entry 1 and 50 to entry 7.
    int* entry = std::begin(LevelScene::updateRew);
    const auto addTo = [&entry](int count, amount::Range range) {
        *entry = range.plus(*entry, count);
        ++entry;
    };
    for (int count : tools) addTo(count, amount::kCounts);
    for (int count : outTools) addTo(count, amount::kCounts);
    addTo(unlimitedSeconds, amount::kSeconds);
    addTo(coins, amount::kCoins);
    LevelScene::isHasRew = true;
}

void Reward::flyInAfter(float seconds) const {
    key::owedCoins.add(coins);
    // The reward is copied because the caller's may be a temporary, as in `tossGift`. Without a
    // map the coins just stay owed.
    if (Node* map = LevelScene::myLevelScene) map->after(seconds, [*this] { flyInOwed(); });
}

void Reward::handToMap() const {
    // Not `grant`, which would pay the coins that `flyIn` records as owed.
    grantItems();
    flyIn();
}

void grantLives(int count) {
    DataManager* data = DataManager::getInstance();
    // Stored lives outside their range count as its nearest end, so that only the lives given can
    // pass the cap.
    const amount::Range range{0, std::max(key::maxLife.get(), 0)};
    const int lives = amount::kCounts.plus(range.of(key::life.get()), count);
    // With a cap of 5, 4 lives stored and 3 given, `lives` is 7: two go to the spare list and 5
    // are stored.
    for (int life = range.most; life < lives; ++life) {
        data->setLifeType(data->getMaxLifeList(), kLevelChest);
    }
    key::life.set(range.of(lives));
    PropSystem::getInstance()->SaveData();
}
