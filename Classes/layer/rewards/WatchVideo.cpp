/*
 * Pays a reward for each of the day's free videos. init loads the number left into
 * LevelScene::m_videoNum, from which videosWatched() derives the bar, the opened boxes and the
 * next reward. A tap runs through watch to offerVideo, whose callback videoResult pays, stores the
 * new count and closes the popup.
 */
#include "Classes/layer/rewards/WatchVideo.h"

#include "Classes/layer/map/MainLayer.h"
#include "Classes/layer/widgets/Reward.h"
#include "Classes/scene/LevelScene.h"
#include "Classes/utils/AudioUtils.h"
#include "Classes/utils/StoreKeys.h"
#include "Classes/utils/TimeRecorder.h"
#include "engine/scene/ProgressBar.h"

namespace {

constexpr Frames kOpening{0, 40};
constexpr Frames kClosing{60, 80};
// The anchor lies on the bubble's lower edge, 73 percent along, so the bubble grows out of and
// shrinks back into that point.
constexpr Vec2 kBubbleTail{0.73f, 0};
constexpr Vec2 kBubbleOffset{0, 30};

// The reward table sets the number of videos, so another entry there means another video a day.
constexpr int kVideosADay = std::size(kVideoRewards);

// Also the index of the next reward: with 3 of 5 left, 2 are watched and kVideoRewards[2] is next.
int videosWatched() {
    return kVideosADay - LevelScene::m_videoNum;
}

// Refills the stored count when a new day begins. The clamp keeps videosWatched() within 0 to 5
// whatever was stored; a stored 7 would otherwise give -2.
int videosLeftToday() {
    if (TimeRecorder::beginsDay(key::mapVideosDate)) key::mapVideosLeft.set(kVideosADay);
    return std::clamp(key::mapVideosLeft.get(), 0, kVideosADay);
}

}  // namespace

struct WatchVideo::Gift {
    const char* button;
    int video;  // that opens it, from 1
    const char* openedPicture;
    const char* bubblePicture;
    float bubbleSway;  // keeps a bubble at the panel's edge inside it
};

// The video numbers have to match the entries of kVideoRewards that hold more than coins: video 2
// is index 1, and video 5 is index 4.
const WatchVideo::Gift WatchVideo::kGifts[] = {
    {"Button_libao1", 2, "watch a video/xiaohez2.png", "watch a video/jiangli1.png", 0},
    {"Button_libao2", 5, "watch a video/dahezi2.png", "watch a video/jiangl2.png", 20},
};

bool WatchVideo::init() {
    if (!BaseLayer::init()) return false;
    LevelScene::m_videoNum = videosLeftToday();
    initUi();
    SDKUtil::getInstance()->addUserEvent("event", "video_show");
    joinQueue();
    return true;
}

void WatchVideo::initUi() {
    popIn("csb/watch_layer.csb", kOpening);
    m_panel = m_root->child("bg");
    onTap(m_panel->child<Button>("Button_2"), [this] { close(); });
    auto* button = m_panel->child<Button>("Button_1");
    addVideoSparkle(button, "animation1");
    onTap(button, [this, button] { watch(button); });
    for (const Gift& gift : kGifts) {
        // The reference points into the static table, so it outlives this loop and the popup.
        onTap(m_panel->child<Button>(gift.button), [this, &gift] { showBubble(gift); });
    }
    showProgress();
}

void WatchVideo::showProgress() {
    m_panel->child<ProgressBar>("LoadingBar")->setPercent(100.0f * videosWatched() / kVideosADay);
    for (const Gift& gift : kGifts) {
        // After three videos the first box, due at 2, is open and the second, due at 5, is not. An
        // opened box takes no more taps, so it shows no bubble.
        if (videosWatched() < gift.video) continue;
        auto* button = m_panel->child<Button>(gift.button);
        button->setPicture(gift.openedPicture);
        button->setTouchable(false);
    }
}

void WatchVideo::showBubble(const Gift& gift) {
    const Vec2 start = m_panel->child(gift.button)->position() + kBubbleOffset;
    // A sway of 20 settles the bubble 20 to the left of its start, and it slides to 20 on the
    // right as it vanishes.
    const Vec2 sway{gift.bubbleSway, 0};
    // Both boxes share one bubble. Its run ends at scale 0 without removing it, so the old one is
    // taken away here, whether it is still showing or not.
    m_panel->removeChild("bubble");
    Sprite* bubble = m_panel->add(Sprite::create(gift.bubblePicture), 1, start);
    bubble->setName("bubble");
    bubble->setAnchor(kBubbleTail);
    bubble->setScale(0.1f);
    bubble->run(sequence(together(scaleTo(0.15f, 1.1f), moveTo(0.15f, start - sway)),
                         scaleTo(0.1f, 1), delay(3), scaleTo(0.1f, 1.1f),
                         together(scaleTo(0.2f, 0), moveTo(0.3f, start + sway))));
}

void WatchVideo::watch(const Node* button) {
    const ToastSpot toast = ToastSpot::at(button).below();
    if (LevelScene::m_videoNum <= 0) return toast.say("No More ADs......");
    offerVideo(this, {VideoType::Coin, "free_coin_ad_click"}, toast, [this] { videoResult(); });
}

void WatchVideo::videoResult() {
    // One popup pays once, even if the callback comes again; `rewarded` is set only when a video
    // was left to pay for.
    if (LevelScene::m_videoNum <= 0 || std::exchange(rewarded, true)) return;
    // Has to come before the count goes down, as the index is derived from it. With 1 left it is
    // 4, the last entry; after the decrement it would be 5, past the end.
    kVideoRewards[videosWatched()].handToMap();
    key::mapVideosLeft.set(--LevelScene::m_videoNum);
    SDKUtil::getInstance()->addUserEvent("bonus", "free_coin_ad_get");
    AudioUtils::playSound("music/get_coin.mp3");

    showProgress();
    MainLayer* home = LevelScene::homePage();
    if (home && LevelScene::m_videoNum == 0) home->cleanBtn(HomeButton::FreeVideo);
    close();
}

void WatchVideo::close() {
    closeBusy(kClosing, rewarded);
}
