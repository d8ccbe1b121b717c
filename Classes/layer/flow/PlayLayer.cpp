/*
 * init fixes the mode and level once, and the title, targets, medal and booster lock all follow
 * from those two. Play and a watched video both end in openFree(), which empties the popup queue
 * and jumps to a new GameScene. close() is the other way out: it leaves the level when a GameScene
 * stands behind the popup and a life is left, and otherwise gives up its place in the queue,
 * opening LifeLayer if lives are short. Both check or block against a second start, because a
 * video result can arrive late.
 */
#include "Classes/layer/flow/PlayLayer.h"

#include "Classes/game/LevelFile.h"
#include "Classes/game/TargetIcon.h"
#include "Classes/hard/HardRewards.h"
#include "Classes/layer/flow/Attempt.h"
#include "Classes/layer/flow/BoosterSlots.h"
#include "Classes/layer/flow/LifeLayer.h"
#include "Classes/layer/widgets/GuideMask.h"
#include "Classes/layer/widgets/Reward.h"
#include "Classes/scene/Busy.h"
#include "Classes/scene/GameScene.h"
#include "Classes/scene/JumpScene.h"
#include "Classes/scene/LevelScene.h"
#include "Classes/utils/DataManager.h"
#include "Classes/utils/Motions.h"
#include "Classes/utils/MyLabel.h"
#include "Classes/utils/SpinAnimation.h"
#include "Classes/utils/StoreKeys.h"
#include "Classes/utils/Unlocks.h"

namespace {

constexpr Frames kOpening{0, 50};
constexpr Frames kClosing{70, 90};
constexpr std::array kTitles{"Level %d", "Hard %d", "Rank %d"};  // by progress mode
constexpr int kBestMedal = 3;

constexpr int kTargetZ = 52;
constexpr std::array<float, kMaxTargets> kTargetSpacing{0, 180, 150, 120};  // by their number
constexpr float kTargetPopStep = 0.1f;
constexpr float kTargetPopPeak = 1.3f;

constexpr Reward kFirstBoosters{.outTools = {3, 3, 3}};
constexpr int kFirstOutToolEntry = 3;  // of `LevelScene::updateRew`
constexpr int kGuideZ = 110;
constexpr Vec2 kSpeechOffset{0, 250};

// The two single codes are tested ahead of the families, so their own scale wins over the
// family's.
float targetScale(int code) {
    using namespace TargetCode;
    if (code == kBigObstacle) return 0.5f;
    if (code == kObstacles + ObstacleType::kBlueberry) return 0.95f;
    switch (familyOf(code)) {
        case kColours: return 0.95f;
        case kBoxes: return 0.9f;
        case kObstacles: return 0.85f;
        default: return 1;
    }
}

// It pops in from nothing after `popDelay`.
Node* createTarget(const CollectTarget& target, float popDelay) {
    const float scale = targetScale(target.type);
    Sprite* icon = Sprite::create(TargetIcon::of(target.type).picture);
    icon->setCascadeOpacity(true);
    TextStyle style = gameFont(40, {kTextBrown, 2});
    style.shadow = {kTextBrown, {1, -2}};
    // The number is a child of the icon and would shrink with it, so it gets the inverse scale: on
    // an icon at 0.5 it is set to 2 and shows at full size.
    icon->add(Label::create(std::to_string(target.num), style), 0, icon->size().at(0.5f, 0))
        ->setScale(1 / scale);
    icon->setScale(0);
    // An icon of scale 0.85 overshoots to 1.105 and settles at 0.85, a tenth of a second for each
    // move.
    icon->run(sequence(delay(popDelay), scaleTo(kTargetPopStep, kTargetPopPeak * scale),
                       scaleTo(kTargetPopStep, scale)));
    return icon;
}

}  // namespace

bool PlayLayer::init() {
    if (!BaseLayer::init()) return false;
    // Has to come before progressMode() is read, since the mode and level taken below are not
    // looked up again.
    if (!isHardStage() && LevelScene::isRankModeDue()) LevelScene::startRankMode();
    m_mode = progressMode();
    m_level = DataManager::getInstance()->getMaxLv(m_mode);
    initUi();
    initTarget();
    SDKUtil::getInstance()->showIconsAd();
    SDKUtil::getInstance()->addUserEvent("event", "play_show");
    joinQueue();
    return true;
}

void PlayLayer::initUi() {
    // The mode indexes kTitles unchecked, so it has to lie between 0 and 2.
    openPanel("csb/play_layer.csb", kOpening, m_mode, format(kTitles[m_mode], m_level));
    onTapUnlessBusy(m_playButton, [this] { play(); });
    onTapUnlessBusy(m_freeButton, [this] { watchVideo(); });
    onTap(m_closeButton, [this] { close(); });
    showStreakMedal();
    initTool();
}

void PlayLayer::showStreakMedal() {
    // A streak of 5 shows the medal for 3; a streak of 0 shows none.
    const int streak = std::min(key::winStreak.get(), kBestMedal);
    if (streak < 1 || !countsForStreak(m_mode, m_level)) return;
    Skeleton* medal = SpinAnimation::create("jiangpai", format("win%d", streak), Play::Loop);
    medal->setScale(0.8f);
    medal->setRotation(15);
    m_playButton->add(medal, 0, m_playButton->size().at(0.9f, 0.9f));
}

void PlayLayer::initTarget() {
    // Past the last hard stage the popup still opens, but without a row of targets. The same
    // happens below when the level can't be loaded.
    if (m_mode == kHardMode && m_level > kHardStages) return;
    const auto level = LevelFile::load(levelFile());
    if (!level) return;
    const int count = static_cast<int>(level->targets.size());
    const Vec2 middle{m_panel->size().width / 2, m_panel->child("boxpos")->position().y};
    for (int i = 0; i < count; ++i) {
        // Centres the row on the panel: three targets stand at -150, 0 and 150, four at -180, -60,
        // 60 and 180. An empty list never enters the loop, so the index count - 1 is not used with
        // 0; a count above kMaxTargets would run off the table.
        const Vec2 offset{kTargetSpacing[count - 1] * (i - (count - 1) / 2.0f), 0};
        const float popDelay = kTargetPopStep * static_cast<float>(i + 1);  // one after another
        m_panel->add(createTarget(level->targets[i], popDelay), kTargetZ, middle + offset);
    }
}

std::string PlayLayer::levelFile() const {
    if (m_mode == kHardMode) return LevelFile::hardName(m_level);
    // A rank is not a level number itself; levelOfRank gives the level whose file is loaded.
    return LevelFile::normalName(m_mode == kRankMode ? LevelScene::levelOfRank(m_level) : m_level);
}

void PlayLayer::initTool() {
    const bool early = m_level < Unlock::OutTools;
    if (!early && !key::outToolGuideShown.get()) unlockTool();
    // In hard mode the slots are open at any stage, while the gift and guide above still wait for
    // m_level to reach the unlock.
    BoosterSlots::attach(m_panel, early && m_mode != kHardMode);
}

void PlayLayer::unlockTool() {
    // The gift has a flag of its own, apart from the guide's, so the boosters are granted once
    // even if the guide should come up again.
    if (!key::freeOutToolsGiven.get()) {
        std::ranges::copy(kFirstBoosters.outTools, &LevelScene::updateRew[kFirstOutToolEntry]);
        kFirstBoosters.grant();
        key::freeOutToolsGiven.set(true);
    }
    // Set before the guide is shown, so a guide that is cut short does not return.
    key::outToolGuideShown.set(true);
    gradeTip();
}

// Lays a mask over the popup with a hole at the booster slots and a speech bubble above it. A tap
// in the hole ends the guide and gives the buttons back.
void PlayLayer::gradeTip() {
    const float fit = MyUtils::narrowScale();
    Node* guide = add(Node::create(), kGuideZ, m_root->position());
    guide->setName("grade_node");
    guide->setScale(fit);
    // Only once it shows: the popups ahead of this one in the queue need their buttons.
    guide->schedule("busy", 0, [this, guide](float) {
        if (isVisible()) holdBusy(guide);
    });

    // Takes the button's place out of the panel's coordinates into those of the panel's parent,
    // m_root. The guide sits at m_root's position, so the result serves for its children too.
    const Vec2 slots = m_panel->boxInParent().origin + m_panel->child("Button_tool2")->position();
    Sprite* hole = Sprite::create(GuideMask::kPanelPicture);
    hole->setPosition(slots);
    // Starts more than twice as high as it ends, so the hole visibly closes in on the slots.
    hole->setScale(0.9f * fit, 2 * fit);
    hole->run(scaleTo(0.5f, 0.9f * fit));

    Sprite* speech =
        guide->add(Sprite::create(GuideMask::kPanelPicture), 200, slots + kSpeechOffset);
    speech->setName("grade_bg");
    speech->add(MyLabel::create("You can select these power-ups to start the level with them!"), 2,
                speech->size().centre());
    speech->setScale(0);
    speech->run(sequence(delay(0.5f), popTo(0.5f, fit)));

    // The close button is wired with plain onTap, so the busy hold alone would not stop it.
    for (Button* button : {m_playButton, m_closeButton}) button->setTouchable(false);
    guide->add(GuideMask::create(hole, 160), 100)->admitOnlyHole([this, guide] {
        // The hold is registered under the guide node, so it is released before that node goes.
        releaseBusy(guide);
        guide->remove();
        for (Button* button : {m_playButton, m_closeButton}) button->setTouchable(true);
    });
}

void PlayLayer::play() {
    // Without a life this leads to close(), which looks at the stored number of lives itself to
    // decide whether LifeLayer follows.
    isOutOfLives() ? close() : openFree();
}

void PlayLayer::watchVideo() {
    SDKUtil* sdk = SDKUtil::getInstance();
    if (!sdk->hasVideo()) return toastSpot().say(kNoVideoMessage);
    sdk->addUserEvent("event", isHardStage() ? "arena_pre_lv_ad_click" : "pre_lv_ad_click");
    // The click has been recorded by now, so the event also counts taps made without a life.
    if (isOutOfLives()) return close();
    sdk->playVideo(this, &PlayLayer::videoResult, VideoType::Play);
}

void PlayLayer::videoResult() {
    SDKUtil* sdk = SDKUtil::getInstance();
    sdk->hideIconAd();
    // Set ahead of openFree(), so that it stands before the new scene is made.
    LevelScene::freeBoots = 1;
    openFree();
    sdk->addUserEvent("bonus", isHardStage() ? "arena_pre_lv_ad_get" : "pre_lv_ad_get");
}

void PlayLayer::openFree() {
    if (isClosing()) return;
    SDKUtil::getInstance()->addUserEvent("event", "play_play");
    closeThen([this] {
        UIManager::getInstance()->ClearUIList();
        remove();
        SDKUtil::getInstance()->hideIconAd();
        JumpScene::leaveTo([] {
            // Counted when the new scene is created, not when the button is tapped.
            ++LevelScene::main_video_shou;
            return GameScene::createScene();
        });
        SDKUtil::getInstance()->hideIconsAd();
    });
}

void PlayLayer::close() {
    SDKUtil::getInstance()->hideIconsAd();
    // A life count that was never stored is taken as 0.
    const bool needsLives = key::life.getOr(0) < 1;
    if (!needsLives && GameScene::myGameScene) {
        blockTouches();
        leaveLevel();
        if (isHardStage()) SDKUtil::getInstance()->hideIconAd();
        return;
    }
    // This is the inherited Close(); this class's own method is close(), and the capital is all
    // that tells them apart.
    Close();
    // needsLives is captured from before the animation, so a life gained while it plays doesn't
    // change what follows.
    closeThen([this, needsLives] {
        leaveQueue();
        if (needsLives) openPopup(liveScene(), LifeLayer::create(), PopupTag::Purchase);
    });
}

void PlayLayer::closeThen(std::function<void()> next) {
    blockTouches();
    playClosingBusy(kClosing, std::move(next));
}
