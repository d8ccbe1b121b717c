/*
 * Grants the `level_reward` bundle and shows what is in it. `initReward` fills the slots, gives
 * the items and books the coins as owed; `close` later sends the reward flying and keeps the game
 * busy until that is over.
 */
#include "Classes/layer/rewards/LevelReward.h"

#include "Classes/layer/store/Goods.h"
#include "Classes/layer/widgets/RewardShow.h"
#include "Classes/scene/Busy.h"
#include "Classes/scene/LevelScene.h"
#include "Classes/utils/Motions.h"
#include "Classes/utils/StoreKeys.h"

namespace {

constexpr std::size_t kSlots = 6;
constexpr float kFirstItemDelay = 1;
constexpr float kItemStagger = 0.12f;
constexpr float kFlyInSeconds = 3.5f;

std::vector<ShownItem> itemsIn(const Reward& reward) {
    std::vector<ShownItem> items;
    auto picture = kBoosterPictures.begin();
    for (const auto& family : {reward.tools, reward.outTools}) {
        for (int count : family) {
            if (count > 0) items.push_back({*picture, timesText(count)});
            // The picture moves on even when a count is 0, which keeps both families in step with
            // `kBoosterPictures`. A lone third tool therefore still gets the third picture.
            ++picture;
        }
    }
    if (reward.unlimitedSeconds > 0) {
        // Whole hours only: an hour and a half would read as 1h.
        items.push_back({kUnlimitedPicture, format("%dh", reward.unlimitedSeconds / kHour)});
    }
    if (reward.coins > 0) items.push_back({kCoinPicture, timesText(reward.coins)});
    return items;
}

void fillSlots(Node* list, const std::vector<ShownItem>& items) {
    // The layout has six slots, so further items are granted without being shown.
    for (std::size_t i = 0; i < std::min(items.size(), kSlots); ++i) {
        auto* slot = list->child<ImageView>(format("Sprite_%zu", i));
        slot->setPicture(items[i].picture);
        slot->child<Label>("Text")->setText(items[i].amount);
        slot->setVisible(true);
        slot->setScale(0);
        // The first item pops in after 1 second and the fourth after 1.36.
        slot->run(sequence(delay(kFirstItemDelay + kItemStagger * static_cast<float>(i)),
                           popTo(0.2f, 1)));
    }
}

}  // namespace

bool LevelReward::init() {
    if (!BaseLayer::init()) return false;
    initUi();
    initReward();
    joinQueue();
    return true;
}

void LevelReward::initUi() {
    popIn("csb/LevelReward.csb", {});
    m_root->child<Label>("bg/king/levelText")->setText(format("Lv:%d", LevelScene::curLevel));
    onTapUnlessBusy(m_root->child<Button>("bg/Button_claim"), [this] { close(); });
}

void LevelReward::initReward() {
    m_reward = readBundle("level_reward");
    fillSlots(m_root->child("bg/rewardlist"), itemsIn(m_reward));
    // The entry says whether there are coins; how many is the host's to set.
    if (m_reward.coins > 0) m_reward.coins = key::hundredLevelCoins.get();
    m_reward.grantItems();
    // Noted as owed rather than added, so the coins are on record even before the player taps
    // claim.
    key::owedCoins.add(m_reward.coins);
}

void LevelReward::close() {
    blockTouches();
    Close();
    holdBusy(this);
    popOut([this] {
        m_reward.flyInOwed();
        // The queue moves on only when the flight has had its 3.5 seconds, so the next popup
        // doesn't cover it.
        after(kFlyInSeconds, [this] {
            releaseBusy(this);
            leaveQueue();
        });
    });
}
