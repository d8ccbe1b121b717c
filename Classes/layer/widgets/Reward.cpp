#include "Classes/layer/widgets/Reward.h"

#include "Classes/scene/LevelScene.h"
#include "Classes/utils/DataManager.h"
#include "Classes/utils/LifeSystem.h"
#include "Classes/utils/PropSystem.h"
#include "Classes/utils/StoreKeys.h"

Reward Reward::times(int factor) const {
    Reward larger = *this;
    for (int& count : larger.tools) count *= factor;
    for (int& count : larger.outTools) count *= factor;
    larger.unlimitedSeconds *= factor;
    larger.coins *= factor;
    return larger;
}

void Reward::grant() const {
    PropSystem::getInstance()->money += coins;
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
    int* entry = std::begin(LevelScene::updateRew);
    for (int count : tools) *entry++ += count;
    for (int count : outTools) *entry++ += count;
    *entry++ += unlimitedSeconds;
    *entry += coins;
    LevelScene::isHasRew = true;
}

void Reward::flyInAfter(float seconds) const {
    key::owedCoins.add(coins);
    if (Node* map = LevelScene::myLevelScene) map->after(seconds, [*this] { flyInOwed(); });
}

void Reward::handToMap() const {
    grantItems();
    flyIn();
}

void grantLives(int count) {
    DataManager* data = DataManager::getInstance();
    const int lives = key::life.get() + count;
    for (int life = key::maxLife.get(); life < lives; ++life) {
        data->setLifeType(data->getMaxLifeList(), kLevelChest);
    }
    key::life.set(std::min(lives, key::maxLife.get()));
    PropSystem::getInstance()->SaveData();
}
