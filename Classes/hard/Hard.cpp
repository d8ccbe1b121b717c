/*
 * Builds the hard track's screen, starts a stage from it and sells the Treasure Map. Opening runs
 * in a fixed order: progress and pass are read first, then the layout is loaded, the list filled
 * and the marker placed, each step using what the one before it set. The screen is busy from the
 * start until initAction lets it go. The static members carry the chosen stage to the board and
 * the news of a win back here.
 */
#include "Classes/hard/Hard.h"

#include "Classes/layer/flow/PlayLayer.h"
#include "Classes/layer/widgets/MapEffects.h"
#include "Classes/scene/Busy.h"
#include "Classes/scene/GameScene.h"
#include "Classes/scene/JumpScene.h"
#include "Classes/scene/LevelScene.h"
#include "Classes/utils/AudioUtils.h"
#include "Classes/utils/DataManager.h"
#include "Classes/utils/Motions.h"
#include "engine/anim/Particles.h"
#include "engine/ui/ScrollView.h"

namespace {

Purchase treasureMap() {
    return {.item = PurchaseItem::HardPass,
            .grant = [] { DataManager::getInstance()->setIsPay(PurchaseItem::HardPass); }};
}

}  // namespace

Hard::~Hard() {
    // A newer screen may have registered itself before this one is destroyed; its pointer must
    // survive.
    if (myHardScene == this) myHardScene = nullptr;
}

bool Hard::init() {
    JumpScene::enterUi(this);
    // Before the scene type changes: coming from the map, the ordinary board's tune plays.
    AudioUtils::playGameMusic();
    holdBusy(this);
    retireScreens();
    myHardScene = this;
    GameScene::g_sceneType = GameScene::kHardStage;

    // Both are read before initUi and initList, which decide from them what is visible and what
    // can be claimed.
    m_progress = DataManager::getInstance()->getMaxLv(kHardMode);
    m_hasPass = DataManager::getInstance()->getIsPay(PurchaseItem::HardPass) != 0;
    initUi();
    initList();
    initAction();
    return true;
}

void Hard::initUi() {
    m_root = add(Layout::load("csb/HardLayer.csb"), 0, windowSize().centre());
    m_panel = m_root->child("bg");
    m_list = m_panel->child<ListView>("ListView");

    m_playButton = m_panel->child<Button>("Button_play");
    // Progress is 51 once all fifty stages are won, and then there is nothing left to play.
    m_playButton->setVisible(m_progress <= kHardStages);
    m_playText = m_playButton->child<Label>("level");
    showStageOnButton(m_progress);
    MyUtils::onTapUnlessBusy(m_playButton, [this] { play(); });

    auto* payButton = m_panel->child<Button>("Button_pay");
    payButton->setVisible(!m_hasPass);
    MyUtils::onTapUnlessBusy(payButton, [this] {
        SDKUtil::getInstance()->buyCoin(this, &Hard::buySuccess, treasureMap());
    });

    MyUtils::onTapUnlessBusy(m_panel->child<Button>("Button_x"), [this] {
        add(MyUtils::touchCover(), kPopupZ);
        JumpScene::leaveTo(LevelScene::createScene);
    });

    for (const char* indicator : {"claim_1", "claim_2"}) {
        m_panel->child(indicator)->run(forever(jumpBy(0.5f, {}, 10)));
    }
    fitToWindow();
    shift(m_playButton, {0, SDKUtil::getInstance()->bannerHeight / 2});
}

void Hard::fitToWindow() {
    const float fit = MyUtils::stretch();
    Node* backdrop = m_root->child("background");
    // A window at least as wide as the design only needs its backdrop stretched sideways.
    if (fit >= 1) return backdrop->setScale(fit, 1);

    // Shrunk to the window's width, the screen has room to spare above and below.
    m_root->setScale(fit);
    backdrop->setScale(1, 1 / fit);
    // Measured in the units of the shrunken root, hence the division by fit. With a fit of 0.8 and
    // a design height of 1000, 200 is left over on screen, 100 at each end, which is 125 inside
    // the root.
    const float spare = (1 - fit) * kDesignSize.height / fit / 2;
    shift(m_panel->child("tiled"), {0, spare});
    shift(m_panel->child("biaoti"), {0, spare});
    shift(m_playButton, {0, -spare});
    Node* close = m_panel->child("Button_x");
    close->setPosition(close->position().x, windowSize().height - close->size().height);
}

void Hard::play() {
    // The board reads its level number from here. Clearing m_playNext keeps a stage that is left
    // or lost from being celebrated on return; a win sets it again.
    g_curLevel = m_progress;
    m_playNext = false;
    openPopup(this, PlayLayer::create(), PopupTag::LevelStart);
}

void Hard::buySuccess(int item, int) {
    if (item != PurchaseItem::HardPass) return;
    m_hasPass = true;
    m_panel->add(Particles::once(kStarBurst), 0, m_playButton->position())->setScale(1.2f);
    AudioUtils::playSound("music/endless_reward.mp3");
    m_panel->child("Button_pay")->setVisible(false);
    // Rebuilding the list destroys the marker along with its row, so initAction has to follow and
    // place a new one.
    initList();
    initAction();
    say("Congratulations! Successfully opened the Treasure Map");
}

void Hard::showStageOnButton(int stage) {
    m_playText->setText(format("Hard %d", stage));
}

void Hard::say(const std::string& text) {
    ToastSpot::middleOf(m_panel).say(text);
}
