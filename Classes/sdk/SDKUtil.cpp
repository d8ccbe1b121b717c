#include "Classes/sdk/SDKUtil.h"

#include "Classes/sdk/FacebookMgr.h"
#include "Classes/sdk/SDKInterface.h"
#include "Classes/utils/DataManager.h"
#include "Classes/utils/MyUtils.h"
#include "Classes/utils/PropSystem.h"
#include "Classes/utils/Quests.h"
#include "Classes/utils/StoreKeys.h"
#include "engine/core/Notifications.h"

namespace {

constexpr int kFirstQuestLevel = 26;
constexpr int kVideoCoverZ = 100;
constexpr float kVideoCoverSeconds = 1;

void countVideoForQuest() {
    DataManager* data = DataManager::getInstance();
    if (data->getWatchVideo() >= tagetnum[Quest::WatchVideos] ||
        data->getMaxLv() < kFirstQuestLevel)
        return;
    data->setWatchVideo(data->getWatchVideo() + 1);
    PropSystem::getInstance()->SaveData();
}

}  // namespace

SDKUtil* SDKUtil::getInstance() {
    static auto* instance = new SDKUtil;
    return instance;
}

void SDKUtil::OnGetHasResponse(int result) {
    logLine("getHasResult : %d", result);
}

bool SDKUtil::hasVideo() const {
    return SDKInterface::hasVideo(1);
}

void SDKUtil::playVideo(Node* target, std::function<void()> reward, VideoType type) {
    videoType = type;
    if (m_videoTarget) notifications::leave(m_videoTarget, kVideoNotification);
    m_videoTarget = target;
    if (target && reward) {
        notifications::observe(target, kVideoNotification, [target, reward = std::move(reward)] {
            notifications::leave(target, kVideoNotification);
            reward();
        });
    }
    showVideoCover();
    adShowing = true;
    SDKInterface::showVideo(placementName(type));
}

void SDKUtil::showVideoCover() {
    removeVideoCover();
    if (!stage().scene()) return;
    videoCover = stage().scene()->add(MyUtils::touchCover(100), kVideoCoverZ);
    videoCover->setName("video_cover");
    videoCover->run(sequence(delay(kVideoCoverSeconds), removeSelf()));
    videoCover->add(Sprite::create("loading.png"), kVideoCoverZ, windowSize().at(0.5f, 0.6f))
        ->run(forever(rotateBy(3, 360)));
}

void SDKUtil::removeVideoCover() {
    if (Node* cover = std::exchange(videoCover, nullptr)) cover->remove();
}

void SDKUtil::getVideoResult(int result) {
    removeVideoCover();
    if (result != kSuccess) return logLine("fail");
    countVideoForQuest();
    notifications::post(kVideoNotification);
}

void SDKUtil::buyCoin(Node* buyer, BuyCallback callback, Purchase purchase) {
    buyTarget = buyer;
    buyCallback = std::move(callback);
    m_pendingItem = purchase.item;
    m_orders[m_pendingItem] = std::move(purchase);
    adShowing = true;
    SDKInterface::buyGoods(m_pendingItem);
}

void SDKUtil::switchAdsOff() {
    key::noAds.set(true);
    noAds = true;
    hideBanner(0);
}

void SDKUtil::getBuyResult(int item, int result) {
    logLine("buy-----sku : %d , result : %d", item, result);
    if (result != kSuccess) return logLine("fail");
    if (removesAds(item)) switchAdsOff();
    const auto order = m_orders.find(item);
    if (order == m_orders.end()) return logLine("item %d was never ordered", item);
    deliver(order->second);
}

// Works on copies, since a grant or a callback may start the next purchase.
void SDKUtil::deliver(Purchase purchase) {
    const bool buyerWaits = purchase.item == m_pendingItem && buyTarget && buyTarget->isOnStage();
    const BuyCallback show = buyerWaits ? buyCallback : nullptr;
    if (purchase.grant) purchase.grant();
    PropSystem* props = PropSystem::getInstance();
    if (!show) props->money += purchase.coins;
    props->SaveData();
    if (show) show(purchase.item, kSuccess);
}

void SDKUtil::paceInterstitial(InterstitialType type) {
    const int every = key::levelsPerInterstitial.get();
    const bool due = (every == 0 ? pacingCount : pacingCount % every) == 0;
    if (!isCMPStatus() && isLoadCMP()) {
        showPrivacyOptionsForm(due ? placementName(type) : "");
    } else if (due) {
        addInterstitialEvent(type);
    }
}

void SDKUtil::paceAfterLevel(InterstitialType type) {
    paceInterstitial(type);
    ++pacingCount;
}

void SDKUtil::addInterstitialEvent(InterstitialType type) {
    if (noAds) return;
    adShowing = true;
    SDKInterface::showInters(placementName(type));
}

void SDKUtil::loadInterstitial(InterstitialType type) const {
    if (!noAds) SDKInterface::loadInters(static_cast<int>(type));
}

int SDKUtil::addBannerEvent(int slot) const {
    return key::noAds.get() ? 0 : SDKInterface::showBanner(slot);
}

void SDKUtil::hideBanner(int slot) const {
    SDKInterface::hideBanner(slot);
}

void SDKUtil::addNativeEvent(NativeADType slot) const {
    if (!noAds || slot == kQuitNativeAd) SDKInterface::showNative(slot);
}

void SDKUtil::hideNative(NativeADType slot) const {
    SDKInterface::hideNative(slot);
}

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

void SDKUtil::firebaseGetDate() const {
    SDKInterface::firebaseGetDate();
}
