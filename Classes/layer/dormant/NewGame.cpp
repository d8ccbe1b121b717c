/*
 * Shows either a button that leads to the other game or a native ad in the same place. Whether an
 * ad is ready is asked once, before initUi, and remembered, because the layout and the closing
 * must both act on the same answer. A video's reward runs its own course: coins, a covered screen,
 * the item on show, then close.
 */
#include "Classes/layer/dormant/NewGame.h"

#include "Classes/layer/widgets/Reward.h"
#include "Classes/layer/widgets/RewardShow.h"
#include "Classes/scene/Busy.h"
#include "Classes/scene/LevelScene.h"
#include "Classes/utils/Amounts.h"
#include "Classes/utils/StoreKeys.h"

namespace {

constexpr Frames kOpening{0, 30};
constexpr Frames kClosing{52, 67};
constexpr NativeADType kNativeSlot = 6;

constexpr int kVideoCoins = 50;
constexpr int kCoverZ = 520;

}  // namespace

bool NewGame::init() {
    if (!BaseLayer::init()) return false;
    m_showsNativeAd = SDKUtil::getInstance()->hasNative(kNativeSlot);
    initUi();
    SDKUtil::getInstance()->addUserEvent("event", "new_game_show");
    return true;
}

void NewGame::initUi() {
    place("csb/AD.csb", kOpening);
    Node* panel = m_root->child("diban_4");
    m_visitButton = panel->child<Button>("Button_1");
    onTap(m_visitButton, [] { SDKUtil::getInstance()->gotaNewGame(); });
    onTap(panel->child<Button>("Button_2"), [this] { close(); });
    if (!m_showsNativeAd) return;

    m_visitButton->setVisible(false);
    panel->child("ad_6")->setVisible(false);
    // The ad is added on frame 30, the last of the opening, when the panel has stopped moving.
    m_root->onFrame(kOpening.last, "enter",
                    [] { SDKUtil::getInstance()->addNativeEvent(kNativeSlot); });
}

void NewGame::videoResult() {
    // The disabled button doubles as a mark that the coins were given, so a second call returns
    // before it grants another 50.
    if (!m_visitButton->isEnabled()) return;
    m_visitButton->setEnabled(false);
    key::mapVideosLeft.set(amount::kCounts.minus(key::mapVideosLeft.get(), 1));
    Reward{.coins = kVideoCoins}.grant();

    holdBusy(this);
    blockTouches();
    coverFor(this, 2.1f, 100, kCoverZ);
    // The rays and the item lie at 521, one above the cover at 520, which would otherwise dim them
    // too.
    showItem(this, {"spin/tool4.png", timesText(kVideoCoins)},
             {.raysHold = 2,
              .itemHold = 2.3f,
              .peakScale = 1.45f,
              .restScale = 1.25f,
              .settleSeconds = 0.1f,
              .raysZ = kCoverZ + 1,
              .itemZ = kCoverZ + 1,
              .sound = "music/get_coin.mp3"},
             [this] {
                 releaseBusy(this);
                 close();
             });
}

void NewGame::close() {
    if (m_showsNativeAd) SDKUtil::getInstance()->hideNative(kNativeSlot);
    blockTouches();
    playClosing(kClosing, [this] { remove(); });
}
