// After the last level the game goes on in rank mode, through lists of twenty earlier levels.
#include "Classes/scene/LevelScene.h"
#include "Classes/sdk/SDKUtil.h"
#include "Classes/utils/DataManager.h"
#include "Classes/utils/MyUtils.h"
#include "Classes/utils/StoreKeys.h"

namespace {

// A list has one level of each block.
constexpr int kBlock = LevelScene::kLastNormalLevel / LevelScene::kRankStages;

}  // namespace

bool LevelScene::getStage() {
    // Whatever a store holds beyond the list's twenty is never read.
    const auto levels = MyUtils::split(key::rankStages.get(), ",", std::size(maxstage));
    for (std::size_t i = 0; i < levels.size(); ++i) maxstage[i] = MyUtils::toInt(levels[i]);
    return !levels.empty();
}

void LevelScene::setStage(int level) {
    const std::string list = key::rankStages.get();
    key::rankStages.set(list + (list.empty() ? "" : ",") + std::to_string(level));
}

void LevelScene::drawStages() {
    key::rankStages.set("");
    for (int block = 0; block < kRankStages; ++block) {
        setStage(block * kBlock + 1 + randomBelow(kBlock));
    }
    getStage();
}

bool LevelScene::isRankModeDue() {
    return DataManager::getInstance()->getMaxLv(kNormalMode) > kLastNormalLevel &&
           !key::rankMode.get();
}

void LevelScene::startRankMode() {
    DataManager::getInstance()->setMaxLv(kRankMode, 1);
    DataManager::getInstance()->saveData();
    key::rankMode.set(true);
    SDKUtil::getInstance()->addUserEvent("Champion", "1");
}

void LevelScene::settleRankMode() {
    const bool hasWonAll = m_level > kLastNormalLevel;
    if (key::rankMode.get() && !hasWonAll) {
        key::rankMode.set(false);
        DataManager::getInstance()->setMaxLv(kRankMode, 1);
        DataManager::getInstance()->saveData();
        key::rankStages.set("");
        return;
    }
    if (!getStage()) drawStages();
    // Straight after the last level it is the play button that makes the change, in full view.
    if (hasWonAll && !playNext) key::rankMode.set(true);
}
