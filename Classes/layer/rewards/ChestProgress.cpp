/*
 * Fills either popup with the distance to the next chest, counted in levels or in stars. Each
 * `init` works out its number and passes it to the shared `open`, which wires both buttons to
 * `close`.
 */
#include "Classes/layer/rewards/ChestProgress.h"

#include "Classes/scene/Busy.h"
#include "Classes/scene/LevelScene.h"
#include "Classes/utils/DataManager.h"
#include "Classes/utils/StoreKeys.h"

void ChestProgressPopup::open(const std::string& layout, const std::string& count) {
    popIn(layout, {});
    for (const char* button : {"bg/Button_x", "bg/Button_get"}) {
        onTapUnlessBusy(m_root->child<Button>(button), [this] { close(); });
    }
    m_root->child<Label>("bg/Text_1")->setText(count);
    joinQueue();
}

void ChestProgressPopup::close() {
    Close();
    // Held until the popup has gone, so a second tap on either button can't close it twice.
    holdBusy(this);
    popOut([this] {
        releaseBusy(this);
        leaveQueue();
    });
}

bool LevelChestLayer::init() {
    if (!BaseLayer::init()) return false;
    const int level = DataManager::getInstance()->getMaxLv(kNormalMode);
    // Level 23 leaves 7. A multiple of ten gives a full 10, never 0.
    const int toGo = kLevelsPerChest - level % kLevelsPerChest;
    open("csb/LevelChestLayer.csb", format(toGo == 1 ? "%d Level" : "%d Levels", toGo));
    // In this mode the count just set is hidden and a notice takes its place.
    if (key::rankMode.get()) {
        m_root->child("bg/Text_1")->setVisible(false);
        m_root->child<Label>("bg/Text_1_0")
            ->setText("Continue to open Level Chest \n after updating.");
    }
    SDKUtil::getInstance()->addUserEvent("event", "LevelChestShow");
    return true;
}

bool StarChestLayer::init() {
    if (!BaseLayer::init()) return false;
    SDKUtil::getInstance()->addUserEvent("event", "daily_show");
    const int toGo = kStarsPerChest - DataManager::getInstance()->getMaxStar() % kStarsPerChest;
    open("csb/StarChestLayer.csb", format(toGo == 1 ? "%d star" : "%d stars", toGo));
    return true;
}
