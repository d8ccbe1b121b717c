// The game's one gate to the host for ads, rewarded videos, purchases, analytics and consent. Every
// call returns at once; the host answers later, on the main thread.
#pragma once

#include <map>
#include <optional>

#include "Classes/Prelude.h"
#include "Classes/sdk/Placements.h"

// Posted, without a payload, whenever the host reports a video watched to its end.
inline constexpr const char* kVideoNotification = "VideoCallback";
// What a video button says while `hasVideo` is false.
inline constexpr const char* kNoVideoMessage = "ADs is loading......";

// What the player is owed once the store has taken their money, whatever became of the screen that
// asked.
struct Purchase {
    int item = PurchaseItem::None;
    // The buyer's callback credits these in its own way, at once or through the map's fly-in. When
    // the buyer is gone they go straight into the purse.
    int coins = 0;
    // Everything else: boosters, unlimited lives, keys. It always runs, first, and is followed by a
    // save. It must not capture the buyer.
    std::function<void()> grant{};
};

// What a buyer with several things on sale gives for an item; nothing for one it does not sell.
using Shelf = std::function<std::optional<Purchase>(int item)>;

class SDKUtil {
public:
    using BuyCallback = std::function<void(int item, int result)>;

    static constexpr int kSuccess = 1;

    static SDKUtil* getInstance();

    // The host's answers.
    static void OnGetVideoResponse(int result) { getInstance()->getVideoResult(result); }
    static void OnGetBuyResponse(int item, int result) {
        getInstance()->getBuyResult(item, result);
    }
    static void OnGetHasResponse(int result);
    void getVideoResult(int result);
    void getBuyResult(int item, int result);

    // Rewarded videos. `target` listens for the notification from here on, so it need not register
    // itself: `reward` runs if this video is watched and `target` is still on stage, and only
    // once, however often the host reports the video.
    bool hasVideo() const;
    void playVideo(Node* target, std::function<void()> reward, VideoType type);
    template <class Target>
    void playVideo(Target* target, void (Target::*reward)(), VideoType type) {
        playVideo(
            target, [target, reward] { (target->*reward)(); }, type);
    }

    // Purchases. On success the purchase is granted; then, only if `buyer` is still on stage, its
    // callback runs to show it. A failure does nothing.
    //
    //     buyCoin(this, &SaleLayer::getReward, {PurchaseItem::MegaSale, 5000, [] { ... }});
    void buyCoin(Node* buyer, BuyCallback callback, Purchase purchase);
    template <class Buyer, class Result>
    void buyCoin(Buyer* buyer, Result (Buyer::*callback)(int, int), Purchase purchase) {
        buyCoin(buyer, std::bind_front(callback, buyer), std::move(purchase));
    }
    // The store's answer names the item that was paid for, which may be another one of the shelf.
    void buyCoin(Node* buyer, BuyCallback callback, int item, Shelf shelf);

    // For good; rewarded videos stay on offer.
    void switchAdsOff();

    // The pacing rule: an interstitial when one is due, or the consent form in its place.
    void paceInterstitial(InterstitialType type);
    // The same for a level that was won or lost, which also counts towards the next one.
    void paceAfterLevel(InterstitialType type);
    void addInterstitialEvent(InterstitialType type);
    void loadInterstitial(InterstitialType type) const;

    // Returns the banner's height in pixels.
    int addBannerEvent(int slot) const;
    void hideBanner(int slot) const;
    void addNativeEvent(NativeADType slot) const;
    void hideNative(NativeADType slot) const;
    bool hasNative(NativeADType) const { return false; }  // no host reports one
    void showIconAd(int = 0) const;
    void hideIconAd() const;
    void showIconsAd() const;
    void hideIconsAd() const;
    bool hasIconAd() const;
    float getScaling_Ratio_Width() const { return 0; }

    bool hasInstantApp() const;
    bool isUpDate() const;     // a newer version is on offer
    bool isCMPStatus() const;  // consent is settled
    bool isLoadCMP() const;    // the consent form can be shown
    void showPrivacyOptionsForm(const std::string& placement) const;

    // Pages outside the game.
    void gotoRate();
    void gotoFB();
    void gotaNewGame() const;
    bool isFacebookShare() const;
    void FacebookShare() const;

    // Analytics.
    void startLevel(int level) const;
    void finishLevel(int level) const;
    void failLevel(int level) const;
    // A command for the host; also an analytics event when the name holds "bonus", "event" or
    // "use".
    void addUserEvent(const std::string& name, const std::string& value) const;
    void FirebaselogEvent(const std::string& event, const std::string& first = "",
                          const std::string& second = "", const std::string& third = "") const;
    void FireLevelUp(const std::string& name, int level) const;
    void FireEarnCurrency(const std::string& name, int amount) const;
    void FireSpendCurrency(const std::string& name, const std::string& currency, int price) const;
    void FireTutorialBegan(int guide) const;
    void FireTutorialComplete(int guide) const;
    void FireSelectContent(const std::string& kind, const std::string& item) const;
    void FirePostScore(const std::string& name, int level, int score) const;
    void dataPoint(const std::string& name) const;
    void appsFlyerEvent(const std::string& event, const std::string& first,
                        const std::string& second) const;
    void SetUserProperty(const std::string& value) const;

    // The cloud copy of the save document: sent while logged in; fetched through FacebookMgr.
    void firebaseSaveDate() const;
    void firebaseGetDate() const;

    int pacingCount = 0;           // levels won or lost since launch
    int gameStartCount = 0;        // levels started since launch
    bool sleepPopupShown = false;  // a long absence opened the settings popup
    bool adShowing = false;        // the host has the screen, so coming back is no absence
    bool inBackground = false;
    VideoType videoType = VideoType::None;  // of the last video
    int bannerHeight = 0;
    bool levelPlayed = false;  // since the map's popups last looked
    bool noAds = false;

private:
    SDKUtil() = default;
    void showVideoCover();
    void removeVideoCover();
    void deliver(Purchase purchase, BuyCallback show);

    Weak<Node> buyTarget;
    BuyCallback buyCallback;
    Shelf m_shelf;                     // of `buyTarget`
    std::map<int, Purchase> m_orders;  // the latest of each item, for answers that come late
    Weak<Node> videoCover;
    Weak<Node> m_videoTarget;
    bool m_videoCounted = false;  // the last one, towards the daily quest
};
