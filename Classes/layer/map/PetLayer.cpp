/*
 * Builds the page that shows the fox, changes its costumes and walks a new player through both. A
 * locked page stops at a picture; otherwise the layout comes first and the fox second, because the
 * fox stands on the layout's panel, and a tick every second follows. Costumes pass through
 * setskin, which stores an owned choice, and initSkin, which dresses the fox from the stored one
 * again. m_panel stays null on a locked page, and openPet relies on that to do nothing there.
 */
#include "Classes/layer/map/PetLayer.h"

#include "Classes/layer/map/HatLayer.h"
#include "Classes/layer/map/MainLayer.h"
#include "Classes/layer/map/PageBackdrop.h"
#include "Classes/layer/widgets/Costume.h"
#include "Classes/layer/widgets/GuideMask.h"
#include "Classes/layer/widgets/Mascot.h"
#include "Classes/scene/LevelScene.h"
#include "Classes/utils/AudioUtils.h"
#include "Classes/utils/DataManager.h"
#include "Classes/utils/MyLabel.h"
#include "Classes/utils/SpinAnimation.h"
#include "Classes/utils/StoreKeys.h"
#include "Classes/utils/Unlocks.h"
#include "engine/anim/Particles.h"

namespace {

constexpr Vec2 kFeetBelowBody{0, -150};
constexpr Vec2 kHatSparkles{100, 300};
constexpr int kChestHintZ = 10;

// One step of the guide. The target names a child of the panel, the hole is a picture cut out of
// the mask over it, and holeScale stretches that picture to fit.
struct GuideStep {
    const char* target;
    const char* hole;
    Vec2 holeScale;
    float wordsBelowCentre;
    const char* words;
};

constexpr GuideStep kGuide[] = {
    {"haogandu",
     "pet/haogandu1_1.png",
     {1.1f, 1.4f},
     175,
     "The intimacy is 0. It can be increased by feeding with food."},
    {"Button_hat", "pet/btn_1.png", {1, 1}, 275, "Now, you can dress up your pet."},
};
constexpr int kGuideZ = 100;
constexpr Vec2 kArrowBelowHole{0, -120};
constexpr float kArrowBob = 20;

}  // namespace

bool PetLayer::init() {
    if (DataManager::getInstance()->getMaxLv() < Unlock::Pet) {
        // Returning here leaves the panel, the fox and the tick unmade, yet the page itself still
        // counts as created.
        petLock();
        return true;
    }
    // The stored level and this page share one ceiling; changing either number alone stops the
    // build.
    static_assert(key::kTopPetLevel == kTopLevel);
    m_shownLevel = key::intimacyLevel.get();
    initUi();
    initPet();
    schedule(&PetLayer::updata, 1);
    return true;
}

void PetLayer::petLock() {
    addWallpaper(this);
    add(Sprite::create("pet/unlock.png"), 0, windowSize().centre())
        ->setScale(MyUtils::narrowScale());
}

void PetLayer::initUi() {
    Layout* root = add(Layout::load("csb/PetLayer.csb"), 0, windowSize().centre());
    root->setScale(MyUtils::narrowScale());
    // Dividing the wider by the narrower keeps the scale at 2 or more: a window 1.5 times the
    // design width gives 3, and so does one 1.5 times narrower.
    const auto [narrower, wider] = std::minmax({windowSize().width, kDesignSize.width});
    for (const char* half : {"background1", "background2"}) {
        root->child(half)->setScale(2 * wider / narrower);
    }

    m_panel = root->child("bg");
    m_meter = m_panel->child("haogandu");
    m_chest = m_meter->child<Widget>("baoxiang");
    m_feedButton = m_panel->child<Button>("Button_luobo");
    m_panel->child("Button_photo")->setVisible(false);  // there is no camera yet
    m_chest
        ->add(SpinAnimation::create("petgift", "animation2", Play::Loop), -1,
              {m_chest->size().width / 2, -10})
        ->setScale(0.5f);

    MyUtils::onTapUnlessBusy(m_feedButton, [this] { tapFeed(); });
    MyUtils::onTapUnlessBusy(m_panel->child<Button>("Button_hat"), [this] { openCostumeShop(); });
    MyUtils::onTap(m_chest, [this] {
        MyLabel::toast(m_panel, kChestHintZ, toastSpot().position,
                       "Increase the intimacy of your pet with fox food to win rewards.");
    });
    showVideosLeft();
    setIntimacy(0);
}

void PetLayer::initPet() {
    m_pet = m_panel->add(SpinAnimation::create("petskin", Mascot::kIdle, Play::Loop), 0,
                         m_panel->child("body")->position() + kFeetBelowBody);
    m_pet->setName("pet");
    m_pet->setScale(1.5f);
    m_pet->setTurn(180);
    initSkin();
}

void PetLayer::initSkin() {
    dressFoxAsChosen(m_pet);
}

// The fidget plays for every costume, but a number above kLastHat ends there, with nothing saved
// or worn. A costume that is not owned is worn here without being stored, so initSkin takes it off
// again.
void PetLayer::setskin(int costume) {
    playOnce(Mascot::kFidget);
    if (costume > kLastHat) return;
    AudioUtils::playSound("music/pet_hat.mp3");
    if (ownsCostume(costume)) {
        DataManager* data = DataManager::getInstance();
        data->setUseHat(costume);
        data->saveData();
        LevelScene::homePage()->setMainSkin(costume);
    }
    m_panel->add(Particles::once("lizi/huanzhuang.plist"), 0, m_pet->position() + kHatSparkles);
    dressFox(m_pet, costume);
}

// The idle loop is queued behind the single play, so the fox never stops on the last frame, and
// the mix blends the way back.
void PetLayer::playOnce(std::string_view animation) {
    m_pet->setMix(animation, Mascot::kIdle, 0.1f);
    m_pet->play(animation, Play::Once);
    m_pet->queue(Mascot::kIdle, Play::Loop);
}

void PetLayer::openCostumeShop() {
    makeRoomForShop(true);
    openPopup(LevelScene::myLevelScene, HatLayer::create(), PopupTag::Costumes);
}

void PetLayer::makeRoomForShop(bool shopOpen) {
    LevelScene::myLevelScene->lowerTabBar(shopOpen);
    m_feedButton->setVisible(!shopOpen);
}

ToastSpot PetLayer::toastSpot() const {
    return ToastSpot::middleOf(m_panel).above();
}

void PetLayer::openPet(int step) {
    // Each step opens the next, and the step past the end of kGuide stops the chain here.
    if (!m_panel || step >= std::ssize(kGuide)) return;
    // Stored as soon as a step opens, so a player who leaves halfway has still been shown the
    // guide.
    key::petGuideShown.set(true);
    const GuideStep& guide = kGuide[step];
    const float fit = MyUtils::narrowScale();

    Sprite* hole = Sprite::create(guide.hole);
    // The target sits in the scaled layout while the mask belongs to the unscaled page, so the
    // place goes through window coordinates and the hole takes the layout's scale.
    hole->setPosition(toLocal(m_panel->child(guide.target)->boxInWindow().centre()));
    hole->setScale(guide.holeScale.x * fit, guide.holeScale.y * fit);
    GuideMask* mask = add(GuideMask::create(hole), kGuideZ);
    mask->setName("grade_clip_style");
    TouchListener& listener = mask->admitOnlyHole([this, mask, step] {
        mask->remove();
        openPet(step + 1);
    });
    // The tab bar lies above the guide, so the player can leave it waiting on its page.
    listener.began = [claims = listener.began](const Touch& touch) {
        // The old handler was copied into claims before being replaced, so this wraps it. On any
        // other page the touch is left unclaimed and reaches what lies there.
        return LevelScene::nowPageindex == LevelScene::kPetPage && claims(touch);
    };

    Sprite* box = mask->addPanel(windowSize().centre() - Vec2(0, guide.wordsBelowCentre));
    box->add(MyLabel::create(guide.words), 0, box->size().centre());

    mask->addArrow(hole->position() + kArrowBelowHole, kArrowBob);
}
