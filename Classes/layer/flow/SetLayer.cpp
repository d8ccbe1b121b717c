/*
 * Runs the sound switches, two store offers and the way out of whatever scene is showing. The
 * scene pointers decide what quit() does: from the level map it jumps to the title, in a game it
 * may first open a page of warnings, and on the title it hides an ad. close(), abandonLevel() and
 * the jump to the title all pass through beginLeaving(), which blocks touches and sets m_leaving.
 * getReward reads that flag, because a payment can come back when the popup is already on its way
 * out.
 */
#include "Classes/layer/flow/SetLayer.h"

#include "Classes/layer/flow/Attempt.h"
#include "Classes/layer/store/Goods.h"
#include "Classes/layer/widgets/Reward.h"
#include "Classes/layer/widgets/RewardShow.h"
#include "Classes/scene/Busy.h"
#include "Classes/scene/GameScene.h"
#include "Classes/scene/JumpScene.h"
#include "Classes/scene/LevelScene.h"
#include "Classes/scene/StartScene.h"
#include "Classes/utils/AudioUtils.h"
#include "Classes/utils/LifeSystem.h"
#include "Classes/utils/StoreKeys.h"
#include "engine/ui/ScrollView.h"

namespace {

constexpr Frames kOpening{0, 40};
constexpr Frames kClosing{70, 90};
constexpr Vec2 kCloseButtonWithoutOffers{650, 366};

constexpr Frames kQuitPageOpening{0, 35};
constexpr int kQuitPageZ = 121;
constexpr int kLifeWarning = 0;  // the pages of the quit page
constexpr int kStreakWarning = 1;

struct Offer {
    const char* button;
    int item;
    Reward reward;
};
constexpr Offer kOffers[] = {
    {"Button_7.99", PurchaseItem::SettingsNoAds, kNoAdsBundle},
    {"Button_0.99", PurchaseItem::Coins1450, kSettingsCoins},
};

// Points into the constant table, so callers may keep the result; null means the item isn't sold
// here.
const Offer* offerOf(int item) {
    const Offer* offer = std::ranges::find(kOffers, item, &Offer::item);
    return offer == std::end(kOffers) ? nullptr : offer;
}

// Here both offers end the ads, though the coin pack doesn't when the store sells it.
std::optional<Purchase> purchaseOf(int item) {
    const Offer* offer = offerOf(item);
    if (!offer) return std::nullopt;
    // Covers everything but the coins, which are named in the Purchase and paid by getReward. Ads
    // are switched off by hand just for the item that doesn't do so itself.
    const auto grant = [offer] {
        if (!removesAds(offer->item)) SDKUtil::getInstance()->switchAdsOff();
        offer->reward.grantItems();
    };
    return Purchase{item, offer->reward.coins, grant};
}

// Ties a stored setting to the variable that is consulted while the program runs; changed may be
// null.
struct Switch {
    const char* onPicture;
    const char* offPicture;
    key::Flag stored;
    bool* live;
    void (*changed)();
};

// Both lambdas copy the toggle, since callers pass a temporary that is gone by the first tap.
void wire(Button* button, const Switch& toggle) {
    const auto showState = [button, toggle] {
        button->setPicture(toggle.stored.get() ? toggle.onPicture : toggle.offPicture);
    };
    showState();
    MyUtils::onTap(button, [toggle, showState] {
        *toggle.live = !toggle.stored.get();
        // The new state is worked out from the stored flag and written to both places, so the two
        // agree after a tap even if they had drifted apart.
        toggle.stored.set(*toggle.live);
        showState();
        // Comes last, so that restartMusic runs with the new setting already in force.
        if (toggle.changed) toggle.changed();
    });
}

void restartMusic() {
    // The first scene that exists decides the music; with none of the three, nothing is started.
    if (LevelScene::myLevelScene) return AudioUtils::playLevelMusic();
    if (GameScene::myGameScene) return AudioUtils::playGameMusic();
    if (StartScene::mystartScene) AudioUtils::StartHomeMusic();
}

bool isStreakAtStake() {
    return !isHardStage() && key::winStreak.get() > 0;
}

void turnToStreakWarning(PageView* warnings) {
    if (Node* page = warnings->item(kStreakWarning)) page->setVisible(true);
    warnings->scrollToPage(kStreakWarning);
}

void quitToTitle() {
    SDKUtil::getInstance()->hideIconAd();
    // The popup queue is emptied when the title scene is created, not at the moment of the tap.
    JumpScene::leaveTo([] {
        UIManager::getInstance()->ClearUIList();
        return StartScene::createScene();
    });
    SDKUtil::getInstance()->hideIconsAd();
}

}  // namespace

bool SetLayer::init() {
    if (!BaseLayer::init()) return false;
    s_latest = this;
    AudioUtils::playSound("music/popup.mp3");
    popIn("csb/set_layer_0.csb", kOpening);
    m_panel = m_root->child<ImageView>("shezhijiem_1");
    m_panel->child("banzi_1")->setVisible(false);
    MyUtils::onTapUnlessBusy(m_panel->child<Button>("Button_5"), [this] { close(); });
    MyUtils::onTap(m_panel->child<Button>("Button_x"), [this] { quit(); });
    initSwitches();
    initLegalButtons();
    initOffers();
    joinQueue();
    return true;
}

// The back key and a change of scene take the popup away without closing it.
void SetLayer::onExit() {
    SDKUtil::getInstance()->sleepPopupShown = false;
}

void SetLayer::initSwitches() {
    wire(m_panel->child<Button>("Button_m"),
         {"set/yinyue.png", "set/yinyue2.png", key::music, &AudioUtils::music, restartMusic});
    wire(m_panel->child<Button>("Button_s"),
         {"set/yinxiao.png", "set/yinxiao2.png", key::sound, &AudioUtils::sound, nullptr});
}

void SetLayer::initLegalButtons() {
    SDKUtil* sdk = SDKUtil::getInstance();
    for (auto [name, page] : {std::pair{"Button_t", "TermsofUse"}, {"Button_p", "PrivacyPolicy"}}) {
        MyUtils::onTap(m_panel->child<Button>(name),
                       [sdk, page = page] { sdk->addUserEvent(page, page); });
    }
    auto* consent = m_panel->child<Button>("Button_g");
    // Shown when both conditions hold; the tap is wired either way, which does no harm on a hidden
    // button.
    consent->setVisible(sdk->isCMPStatus() && sdk->isLoadCMP());
    MyUtils::onTap(consent, [sdk] { sdk->showPrivacyOptionsForm(""); });
}

void SetLayer::initOffers() {
    Node* box = m_panel->child("paybg");
    // Without the offers the panel takes a smaller set of parts: another background, the close
    // button moved to suit it, and the offer box hidden.
    if (SDKUtil::getInstance()->noAds || key::hideSettingsOffers.get()) {
        m_panel->setPicture("set/wu.png");
        m_panel->child("Button_5")->setPosition(kCloseButtonWithoutOffers);
        return box->setVisible(false);
    }
    for (const Offer& offer : kOffers) {
        // The offer is captured by reference, which is sound because kOffers outlives every popup.
        MyUtils::onTap(box->child<Button>(offer.button), [this, &offer] {
            SDKUtil::getInstance()->buyCoin(this, std::bind_front(&SetLayer::getReward, this),
                                            offer.item, purchaseOf);
        });
    }
}

void SetLayer::getReward(int item, int) {
    const Offer* offer = offerOf(item);
    SDKUtil::getInstance()->addUserEvent("bonus", "super_buy_success");
    // Paid before the check on m_leaving, so the coins arrive even if the popup is closing. The
    // item has to be one of kOffers.
    Reward{.coins = offer->reward.coins}.grant();
    // A show that is cut short would leave every button of the next screen dead.
    if (m_leaving) return;

    holdBusy(this);
    const std::vector<ShownItem> items = coinsAndToolsOf(offer->reward);
    coverFor(this, kItemInterval * items.size(), 150);
    showItems(this, items, {.sound = "music/get_prop.mp3"}, [this] {
        releaseBusy(this);
        close();
    });
}

void SetLayer::quit() {
    if (LevelScene::myLevelScene) {
        beginLeaving();
        quitToTitle();
    } else if (GameScene::myGameScene) {
        // A warning page comes up if isTimeOne is set or a streak would be lost. With neither, the
        // level is abandoned at once and takeLife() is not called.
        if (LifeSystem::getInstance()->isTimeOne || isStreakAtStake()) return openQuitPage();
        abandonLevel();
        SDKUtil::getInstance()->paceInterstitial(InterstitialType::Fail);
    } else if (StartScene::mystartScene) {
        SDKUtil::getInstance()->hideNative(kQuitNativeAd);
    }
}

void SetLayer::openQuitPage() {
    // Hidden and not removed, because cancelling brings the same panel back.
    m_root->setVisible(false);
    Layout* page = popInLayout(this, "csb/quit_layer.csb", kQuitPageOpening, kQuitPageZ);
    page->setName("fuhuo_layer");
    auto* warnings = page->child<PageView>("quitbg/PageView_1");
    // Here the page was opened for the streak alone, so it starts on that warning and skips the
    // one about the life.
    if (!LifeSystem::getInstance()->isTimeOne) turnToStreakWarning(warnings);

    auto* cancel = page->child<Button>("quitbg/Button_1");
    auto* confirm = page->child<Button>("quitbg/Button_2");
    MyUtils::onTap(confirm, [this, warnings] { confirmQuit(warnings); });
    MyUtils::onTap(cancel, [this, page, cancel, confirm] {
        // Both buttons are switched off first, so a confirm can't slip in while the page fades.
        for (Button* button : {cancel, confirm}) button->setTouchable(false);
        // removeSelf comes last, since the sequence runs on the page that it removes.
        page->run(sequence(MyUtils::hideLayer(0.01f), call([this] { m_root->setVisible(true); }),
                           removeSelf()));
    });
}

void SetLayer::confirmQuit(PageView* warnings) {
    if (isStreakAtStake()) {
        // With both warnings due, the first confirm turns from page 0 to page 1 and the second one
        // quits. If the page opened on the streak warning, one confirm is enough; without a streak
        // this block is skipped and the first confirm quits.
        if (warnings->currentPage() < kStreakWarning) return turnToStreakWarning(warnings);
        if (Node* lifeWarning = warnings->item(kLifeWarning)) lifeWarning->setVisible(false);
        endWinStreak();
    }
    takeLife();
    abandonLevel();
    SDKUtil::getInstance()->addUserEvent("event", "game_exit");
    SDKUtil::getInstance()->paceInterstitial(InterstitialType::Fail);
}

void SetLayer::abandonLevel() {
    beginLeaving();
    // close() answers this flag with an interstitial; it is cleared here because both callers pace
    // one of their own.
    SDKUtil::getInstance()->sleepPopupShown = false;
    UIManager::getInstance()->ClearUIList();
    leaveLevel();
    SDKUtil::getInstance()->hideIconsAd();
}

void SetLayer::beginLeaving() {
    // Nothing here sets it back: once the popup starts to leave, it doesn't return to use.
    m_leaving = true;
    blockTouches();
}

void SetLayer::close() {
    beginLeaving();
    Close();
    playClosing(kClosing, [this] {
        SDKUtil* sdk = SDKUtil::getInstance();
        // Read and cleared in one step, so the interstitial is paced once for each time the flag
        // was set.
        if (std::exchange(sdk->sleepPopupShown, false)) {
            sdk->paceInterstitial(InterstitialType::Fail);
        }
        leaveQueue();
        sdk->hideIconsAd();
    });
}
