/*
 * Sends the game's requests to the host and handles the answers, which come later through
 * getVideoResult and getBuyResult. What an answer needs is kept in between: the asking node as a
 * weak pointer, the buyer's callback and shelf, and the latest order of each item. A watched video
 * is announced by notification, while a purchase goes through deliver. Interstitials are paced by
 * a count of finished levels that starts at 0 with each run.
 */
#include "Classes/sdk/SDKUtil.h"

#include "Classes/app/Run.h"
#include "Classes/sdk/FacebookMgr.h"
#include "Classes/sdk/SDKInterface.h"
#include "Classes/utils/DataManager.h"
#include "Classes/utils/Motions.h"
#include "Classes/utils/MyUtils.h"
#include "Classes/utils/PropSystem.h"
#include "Classes/utils/Quests.h"
#include "Classes/utils/StoreKeys.h"
#include "engine/core/Notifications.h"
#include "engine/storage/Transaction.h"

namespace {

constexpr int kVideoCoverZ = 100;
constexpr float kVideoCoverSeconds = 1;

}  // namespace

SDKUtil* SDKUtil::getInstance() {
    return run::single<SDKUtil>([] { return new SDKUtil; });
}

// The answer is only logged; hasVideo asks the host directly instead.
void SDKUtil::OnGetHasResponse(int result) {
    logLine("getHasResult : %d", result);
}

bool SDKUtil::hasVideo() const {
    return SDKInterface::hasVideo(1);
}

void SDKUtil::playVideo(Node* target, std::function<void()> reward, VideoType type) {
    videoType = type;
    m_videoCounted = false;
    // The previous asker stops listening, or a video watched for this screen would reward that one
    // too.
    if (m_videoTarget) notifications::leave(m_videoTarget, kVideoNotification);
    m_videoTarget = target;
    // Without a target or a reward nobody is signed up here, but the video is still shown and its
    // notification still posted.
    if (target && reward) {
        notifications::observe(target, kVideoNotification, [target, reward] {
            // Leaves before paying, so a repeated report finds no listener.
            notifications::leave(target, kVideoNotification);
            if (target->isOnStage()) reward();
        });
    }
    showVideoCover();
    adShowing = true;
    SDKInterface::showVideo(placementName(type));
}

void SDKUtil::showVideoCover() {
    removeVideoCover();
    // Without a scene there is nothing to cover, and playVideo goes on to ask for the video all
    // the same.
    if (!stage().scene()) return;
    videoCover = stage().scene()->add(MyUtils::touchCover(100), kVideoCoverZ);
    videoCover->setName("video_cover");
    // The cover goes after a second even if no answer comes, so it cannot block touches for good.
    removeAfter(kVideoCoverSeconds, videoCover.get());
    videoCover->add(Sprite::create("loading.png"), kVideoCoverZ, windowSize().at(0.5f, 0.6f))
        ->run(forever(rotateBy(3, 360)));
}

void SDKUtil::removeVideoCover() {
    if (Node* cover = std::exchange(videoCover, nullptr)) cover->remove();
}

void SDKUtil::getVideoResult(int result) {
    const Transaction answer;
    removeVideoCover();
    if (result != kSuccess) return logLine("fail");
    // Reads the old flag and sets it in one step. The first success of a video gives false and
    // counts towards the quest; a second gives true and is not counted, though the notification is
    // posted again.
    const bool isRepeat = std::exchange(m_videoCounted, true);
    if (!isRepeat && Quest::areOpen() && Quest::advance(Quest::WatchVideos)) {
        PropSystem::getInstance()->SaveData();
    }
    notifications::post(kVideoNotification);
}

void SDKUtil::buyCoin(Node* buyer, BuyCallback callback, Purchase purchase) {
    // Wraps the single purchase in a shelf that knows just its own item, so both forms of buyCoin
    // share one path.
    buyCoin(buyer, std::move(callback), purchase.item, [purchase](int item) {
        return item == purchase.item ? std::optional(purchase) : std::nullopt;
    });
}

void SDKUtil::buyCoin(Node* buyer, BuyCallback callback, int item, Shelf shelf) {
    buyTarget = buyer;
    buyCallback = std::move(callback);
    m_shelf = std::move(shelf);
    // Remembered because the next buyCoin replaces the shelf. If A is ordered, then B, and A's
    // answer comes last, B's shelf does not know A. The order kept here still delivers it, without
    // a callback.
    if (const auto order = m_shelf(item)) m_orders[item] = *order;
    adShowing = true;
    SDKInterface::buyGoods(item);
}

void SDKUtil::switchAdsOff() {
    // The key outlasts this run, and the field is what most checks in this class read. Both must
    // be set, since addBannerEvent asks the key.
    key::noAds.set(true);
    noAds = true;
    hideBanner(0);
}

void SDKUtil::getBuyResult(int item, int result) {
    const Transaction answer;
    logLine("buy-----sku : %d , result : %d", item, result);
    if (result != kSuccess) return logLine("fail");
    if (removesAds(item)) switchAdsOff();
    if (const auto purchase = m_shelf ? m_shelf(item) : std::nullopt) {
        // When the buyer has left the stage the callback is dropped, which makes deliver put the
        // coins into the purse itself.
        deliver(*purchase, buyTarget && buyTarget->isOnStage() ? buyCallback : nullptr);
    } else if (m_orders.contains(item)) {
        deliver(m_orders[item], nullptr);
    } else {
        logLine("item %d was never ordered", item);
    }
}

// Works on copies, since a grant or a callback may start the next purchase.
void SDKUtil::deliver(Purchase purchase, BuyCallback show) {
    if (purchase.grant) purchase.grant();
    PropSystem* props = PropSystem::getInstance();
    // Either the callback credits the coins or this line does, never both.
    if (!show) props->addCoins(purchase.coins);
    props->SaveData();
    if (show) show(purchase.item, kSuccess);
}

void SDKUtil::paceInterstitial(InterstitialType type) {
    const int every = key::levelsPerInterstitial.get();
    // Zero is tested first because a remainder by zero is undefined; it makes an ad due only while
    // the count is 0. With 3, ads are due at counts 0, 3 and 6.
    const bool due = (every == 0 ? pacingCount : pacingCount % every) == 0;
    if (!isCMPStatus() && isLoadCMP()) {
        // An unsettled consent brings the form whether or not an ad is due. An empty placement
        // marks the times when none is.
        showPrivacyOptionsForm(due ? placementName(type) : "");
    } else if (due) {
        addInterstitialEvent(type);
    }
}

void SDKUtil::paceAfterLevel(InterstitialType type) {
    paceInterstitial(type);
    // Counted after pacing, so the first finished level is judged at count 0 and, with a setting
    // of 3, the fourth is the next one due.
    ++pacingCount;
}

void SDKUtil::addInterstitialEvent(InterstitialType type) {
    // Leaves before adShowing is set, so the flag is not raised for an ad that will not come.
    if (noAds) return;
    adShowing = true;
    SDKInterface::showInters(placementName(type));
}

void SDKUtil::loadInterstitial(InterstitialType type) const {
    if (!noAds) SDKInterface::loadInters(static_cast<int>(type));
}

int SDKUtil::addBannerEvent(int slot) const {
    // With ads off the height is 0, so a caller reserves no room.
    return key::noAds.get() ? 0 : SDKInterface::showBanner(slot);
}

void SDKUtil::hideBanner(int slot) const {
    SDKInterface::hideBanner(slot);
}

void SDKUtil::addNativeEvent(NativeADType slot) const {
    // The quit slot is shown even to players without ads.
    if (!noAds || slot == kQuitNativeAd) SDKInterface::showNative(slot);
}

void SDKUtil::hideNative(NativeADType slot) const {
    SDKInterface::hideNative(slot);
}

// The argument is ignored, and place 0 is always sent.
void SDKUtil::showIconAd(int) const {
    SDKInterface::showIconAd(0);
}

void SDKUtil::hideIconAd() const {
    SDKInterface::hideIconAd();
}

void SDKUtil::showIconsAd() const {
    SDKInterface::showIconsAd();
}

void SDKUtil::hideIconsAd() const {
    SDKInterface::hideIconsAd();
}

bool SDKUtil::hasIconAd() const {
    return SDKInterface::hasIconAd();
}

bool SDKUtil::hasInstantApp() const {
    return SDKInterface::hasInstantApp();
}

bool SDKUtil::isUpDate() const {
    return SDKInterface::isUpDate();
}

bool SDKUtil::isCMPStatus() const {
    return SDKInterface::isCMPStatus();
}

bool SDKUtil::isLoadCMP() const {
    return SDKInterface::isLoadCMP();
}

void SDKUtil::showPrivacyOptionsForm(const std::string& placement) const {
    SDKInterface::showPrivacyOptionsForm(placement);
}

void SDKUtil::gotoRate() {
    // Raised before the player leaves for the page, so that the return is not taken for an
    // absence. gotoFB does the same.
    adShowing = true;
    addUserEvent("rate", "rate");
}

void SDKUtil::gotoFB() {
    adShowing = true;
    addUserEvent("like", "like");
}

void SDKUtil::gotaNewGame() const {
    addUserEvent("newgame", "newgame");
}

bool SDKUtil::isFacebookShare() const {
    return SDKInterface::isFacebookShare();
}

void SDKUtil::FacebookShare() const {
    SDKInterface::FacebookShare();
}

void SDKUtil::firebaseSaveDate() const {
    logLine("---------firebaseSaveDate!!!");
    if (!FacebookMgr::GetInstance()->IsLogin()) return;
    // Before this run's first save there is no text, and none must not replace the cloud's copy.
    const std::string document = DataManager::getInstance()->getsaveDate();
    if (!document.empty()) SDKInterface::firebaseSaveDate(document);
}

// The answer arrives through FacebookMgr::OnGetResponse as kCloudCopy or kCloudFailure, so whoever
// wants it must be an observer there before calling this.
void SDKUtil::firebaseGetDate() const {
    SDKInterface::firebaseGetDate();
}
