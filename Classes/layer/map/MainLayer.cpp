/*
 * Builds the map's home page, fits it to the window and starts whatever the visit calls for. init
 * reads both progress levels once, and the labels and the backdrop work from these copies.
 * LevelScene::playNext decides the course: set, the button shows the level just won and a
 * celebration follows; clear, rank mode may start and the player is greeted. After that a tick
 * each second keeps the task dot and the offer's countdown current.
 */
#include "Classes/layer/map/MainLayer.h"

#include "Classes/layer/flow/PlayLayer.h"
#include "Classes/layer/widgets/Costume.h"
#include "Classes/layer/widgets/MapEffects.h"
#include "Classes/layer/widgets/Mascot.h"
#include "Classes/layer/widgets/PopupTags.h"
#include "Classes/scene/LevelScene.h"
#include "Classes/sdk/SDKUtil.h"
#include "Classes/utils/Areas.h"
#include "Classes/utils/DataManager.h"
#include "Classes/utils/Motions.h"
#include "Classes/utils/MyUtils.h"
#include "Classes/utils/Quests.h"
#include "Classes/utils/SpinAnimation.h"
#include "engine/ui/Layout.h"

namespace {

constexpr Color kRankOutline{67, 18, 117};
constexpr Rect kTapArea{{0, 120}, {720, 1060}};

bool hasQuestToClaim() {
    return Quest::isDue(Quest::WinLevels) || Quest::isDue(Quest::UseBoosters) ||
           Quest::isDue(Quest::WatchVideos);
}

}  // namespace

bool MainLayer::init() {
    m_level = DataManager::getInstance()->getMaxLv(kNormalMode);
    m_rankLevel = DataManager::getInstance()->getMaxLv(kRankMode);
    m_beganInRankMode = key::rankMode.get();
    LevelScene::myLevelScene->opentouch(true);

    // The order matters: initUI moves the play button, the columns and the event button, so the
    // steps that build them come first.
    initMainUi();
    initLeftUi();
    initRightUi();
    InitChristmasActive();
    initUI();
    addListen();

    // Called once by hand, so that the dot and the countdown are right before the first tick.
    updata();
    schedule(&MainLayer::updata, 1);
    return true;
}

void MainLayer::initMainUi() {
    Layout* root = add(Layout::load("csb/MainLayer.csb"), 0, windowSize().centre());
    root->setScale(MyUtils::narrowScale());
    auto* backdrop = root->child<ImageView>("background");
    // Level 121 lies in area 5 and takes bg6.png; level 151 lies in area 6, where the six
    // backdrops start over with bg1.png.
    backdrop->setPicture(format("level/bg%d.png", areaBackdrop(m_level)));
    // The larger of the ratio and its inverse is at least 1, so the backdrop never gets narrower
    // than the design. A stretch of 0.8 makes it 1.25 times as wide. The scale needs the size of
    // the new picture, and the floor of 1 avoids a division by zero.
    const float width = kDesignSize.width * std::max(MyUtils::stretch(), 1 / MyUtils::stretch());
    backdrop->setScale(width / std::max(backdrop->size().width, 1.0f));

    m_panel = root->child("bg1");
    initCharacter();

    // The static weak copy lets catchReward find the button without a page at hand.
    paly_btn = m_playButton = m_panel->child<Button>("Button_play");
    // The backdrop's fox stands right above the button, and rises with it over a banner.
    const Vec2 overBanner{0, 0.75f * static_cast<float>(SDKUtil::getInstance()->bannerHeight)};
    // A banner height of 100 lifts both by 75, and no banner leaves them in place.
    shift(m_playButton, overBanner);
    shift(backdrop, overBanner);
    MyUtils::onTapUnlessBusy(m_playButton, [] {
        // While a win is waiting to be celebrated the button still shows the old level, so a tap
        // opens nothing.
        if (LevelScene::playNext) return;
        openPopup(LevelScene::myLevelScene, PlayLayer::create(), PopupTag::LevelStart);
    });
}

// The fox is kept dressed and listening, but out of sight: the backdrops have one of their own.
void MainLayer::initCharacter() {
    // The node serves only as a mark for where the fox stands.
    Node* marker = m_panel->child("pingchang_1");
    marker->setVisible(false);
    m_character = m_panel->add(SpinAnimation::create("petskin", Mascot::kIdle, Play::Loop), -1,
                               marker->position() + Vec2(100, -160));
    m_character->setName("main_role_ani");
    m_character->setVisible(false);
    setMainSkin(DataManager::getInstance()->getUseHat());
}

// A costume above kLastHat or one not owned is ignored, and the fox keeps what it wears.
void MainLayer::setMainSkin(int hat) {
    if (hat <= kLastHat && ownsCostume(hat)) dressFox(m_character, hat);
}

void MainLayer::addListen() {
    const auto counts = [this](const Touch& touch) {
        return !LevelScene::rewarding && kTapArea.contains(m_panel->toLocal(touch.position));
    };
    // The test is repeated at the end of the touch, as the finger may have left the area or a
    // reward may have begun since. The queued idle loop takes over once the fidget has played.
    const auto wave = [this, counts](const Touch& touch) {
        if (!counts(touch)) return;
        m_character->setMix(Mascot::kIdle, Mascot::kFidget, 0.3f);
        m_character->setMix(Mascot::kFidget, Mascot::kIdle, 0.1f);
        m_character->play(Mascot::kFidget, Play::Once);
        m_character->queue(Mascot::kIdle, Play::Loop);
    };
    // Touches are not swallowed, so the nodes below still get them.
    listenToTouches({.began = counts, .ended = wave, .swallows = false});
}

void MainLayer::initUI() {
    fitToWindow();
    const Node* adSlot = m_right.button("Button_mi");
    const float slotBottom = adSlot->position().y - adSlot->size().height / 2;
    // Measured from the window's top: a height of 1280 and a slot bottom at 850 give 430.
    LevelScene::adIconY = static_cast<int>(windowSize().height - slotBottom);

    if (!LevelScene::playNext && LevelScene::isRankModeDue()) LevelScene::startRankMode();
    // The win has already raised the stored level. After winning level 7 it is 8, and the button
    // reads "Level 7" until the celebration.
    showLevelOnButton(LevelScene::playNext ? 1 : 0);
    initChests();

    if (LevelScene::playNext) {
        after(1, [this] { celebrateWin(); });
    } else {
        after(0.6f, [this] { greet(Visit::Plain); });
    }
}

// The columns keep to the window's sides and top, and the play button to its bottom.
void MainLayer::fitToWindow() {
    // A window 100 wider than the design sends each column 50 outwards and 20 down. Without spare
    // width they move only vertically, by half the extra height less the SDK's allowance, and the
    // play button moves as far the other way.
    const float spare = (windowSize().width - kDesignSize.width) / 2;
    Vec2 outwards{spare, 0};
    Vec2 upwards{0, -20};
    if (spare <= 0) {
        outwards.x = 0;
        upwards.y = kDesignSize.height / 2 * (1 / MyUtils::stretch() - 1) -
                    SDKUtil::getInstance()->getScaling_Ratio_Width();
        shift(m_playButton, -upwards);
    }
    shift(m_left.node(), upwards - outwards);
    shift(m_right.node(), upwards + outwards);
    shift(m_eventButton, upwards);
}

void MainLayer::showLevelOnButton(int levelsBack) {
    const bool ranked = key::rankMode.get();
    auto* label = m_playButton->child<Label>("level");
    label->setText(format("Level %d", (ranked ? m_rankLevel : m_level) - levelsBack));
    if (!ranked) return;
    m_playButton->setPicture("level/rankbtn.png");
    TextStyle style = label->style();
    style.outline.color = style.shadow.color = kRankOutline;
    label->setStyle(style);
}

void MainLayer::updata() {
    m_right.button("Button_task")->child("sp_task_hongdian")->setVisible(hasQuestToClaim());
    countOfferDown();
}

Vec2 MainLayer::placeOf(const Node* node, Vec2 offset) const {
    // A node's position is in its parent's space, so it goes through window coordinates to reach
    // this page's.
    return toLocal(node->parent()->toWindow(node->position() + offset));
}

Vec2 MainLayer::getPlayPose() const {
    // Half the button's height above its anchor.
    return placeOf(m_playButton, m_playButton->size().at(0, 0.5f));
}

void MainLayer::catchReward() {
    // The weak pointer is null once the button is gone, and a reward landing then is let pass.
    if (paly_btn) catchOn(paly_btn);
}

void MainLayer::ShowIconADManager() {
    const SDKUtil* sdk = SDKUtil::getInstance();
    if (LevelScene::nowPageindex != LevelScene::kHomePage) {
        // Off the home page the icon ad is always hidden. On it, the ad is shown only with no
        // popup listed and an ad ready; otherwise its state is left alone.
        sdk->hideIconAd();
    } else if (UIManager::getInstance()->GetListSize() <= 0 && sdk->hasIconAd()) {
        sdk->showIconAd(LevelScene::adIconY);
    }
}
