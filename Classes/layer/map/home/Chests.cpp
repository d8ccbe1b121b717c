// The two chest buttons: one fills with every ten levels, the other with every twenty stars.
#include "Classes/layer/map/MainLayer.h"
#include "Classes/layer/map/home/HomeRules.h"
#include "Classes/layer/rewards/ChestOpenLayer.h"
#include "Classes/layer/rewards/ChestProgress.h"
#include "Classes/sdk/SDKUtil.h"
#include "Classes/utils/MyUtils.h"
#include "Classes/utils/SpinAnimation.h"
#include "engine/scene/ProgressBar.h"

namespace {

// What sets the two chest buttons apart: the names of their child nodes, their skeleton and event,
// and small differences in the animation.
struct Chest {
    // A reference to a static of LevelScene, so makeChestReady can write through it even though
    // the Chest itself is const.
    int& ready;  // the number of the chest that waits, or 0
    const char* progress;
    const char* caption;
    const char* picture;
    const char* skeleton;
    const char* tapEvent;
    float glowRise;
    float stirsAfter;  // so that the two chests do not hop in step
};

const Chest& chestOf(int kind) {
    static const Chest level{.ready = LevelScene::chestnumoflevel,
                             .progress = "text",
                             .caption = "LevelChest",
                             .picture = "baoxiang2",
                             .skeleton = "openxiangzi1",
                             .tapEvent = "map_level_click",
                             .glowRise = 0,
                             .stirsAfter = 0.2f};
    static const Chest star{.ready = LevelScene::chestnumofstar,
                            .progress = "jingdutia",
                            .caption = "StarChest",
                            .picture = "baoxiang1",
                            .skeleton = "openxiangzi2",
                            .tapEvent = "map_star_click",
                            .glowRise = 2,
                            .stirsAfter = 0};
    return kind == kLevelChest ? level : star;
}

// The glow leads, since a press stops whatever the button itself is doing.
void pulse(Node* button, Node* glow, bool swellsFirst) {
    // Half a beat: 0.6 seconds of change and 0.8 of rest. The button's own scaling is launched
    // from the glow's sequence, so after a press has stopped it, the next half beat starts it
    // again.
    const auto half = [button](bool swells) {
        return sequence(
            call([=] { button->run(scaleTo(0.6f, swells ? 1 : 0.98f)); }),
            together(scaleTo(0.6f, swells ? 1.05f : 1), fadeTo(0.6f, swells ? 255 : 100)),
            delay(0.8f));
    };
    glow->run(forever(sequence(half(swellsFirst), half(!swellsFirst))));
}

}  // namespace

// Looks in the side columns, so both must have been set up before any chest method runs.
Button* MainLayer::chestButton(int kind) const {
    return kind == kLevelChest ? m_left.button("Button_level") : m_right.button("Button_star");
}

key::Flag MainLayer::chestGuideShown(int kind) {
    return kind == kLevelChest ? key::levelChestGuideShown : key::starChestGuideShown;
}

void MainLayer::initChests() {
    const DataManager* data = DataManager::getInstance();
    // The stars just won are still to fly in.
    const int stars = std::max(data->getMaxStar() - LevelScene::addstar, 0);
    // The remainder fills the bar and the quotient counts earned chests: 38 stars show 18/20 and
    // stand for one chest, which is ready unless it has already been opened.
    showStarProgress(stars % kStarsPerChest);
    if (stars / kStarsPerChest > data->getBoxChest(kStarChest)) makeChestReady(kStarChest);

    // At level 27 two chests have been earned and the label names level 30 as the next goal. If
    // one chest has been opened, the second waits.
    const int earned = m_level / kLevelsPerChest;
    chestButton(kLevelChest)
        ->child<Label>("text")
        ->setText(format("Level %d", (earned + 1) * kLevelsPerChest));
    if (earned > data->getBoxChest(kLevelChest)) makeChestReady(kLevelChest);

    for (int kind : {kLevelChest, kStarChest}) {
        // Plain onTap, because tapChest decides for itself whether a busy map should stop the tap.
        MyUtils::onTap(chestButton(kind), [this, kind] { tapChest(kind); });
    }
}

void MainLayer::showStarProgress(int stars) {
    Node* progress = chestButton(kStarChest)->child("jingdutia");
    // The 20 is written out here while the bar divides by kStarsPerChest, so the two must change
    // together.
    progress->child<Label>("text")->setText(format("%d/20", stars));
    progress->child<ProgressBar>("LoadingBar")
        ->setPercent(100.0f * static_cast<float>(stars) / kStarsPerChest);
}

// Turns the button from progress to an open invitation. It adds a new glow and skeleton at each
// call, so a button that is already ready must not come here again.
void MainLayer::makeChestReady(int kind) {
    const Chest& chest = chestOf(kind);
    // The oldest unopened chest comes first: with 1 opened and 3 earned, number 2 is the one that
    // waits.
    chest.ready = DataManager::getInstance()->getBoxChest(kind) + 1;

    Button* button = chestButton(kind);
    button->setPicture("level/anniu2.png");
    for (const char* part : {chest.progress, chest.caption, chest.picture}) {
        button->child(part)->setVisible(false);
    }
    button->child("Open")->setVisible(true);
    Sprite* glow = button->add(Sprite::create("level/faguang.png"), -1,
                               button->size().centre() + Vec2(0, chest.glowRise));
    // The star chest begins by swelling and the level chest by shrinking, so two chests made ready
    // together beat in turn.
    pulse(button, glow, kind == kStarChest);

    Skeleton* eager = button->add(SpinAnimation::create(chest.skeleton), 0,
                                  button->child(chest.picture)->position() + Vec2(10, 0));
    eager->setScale(0.3f);
    eager->after(chest.stirsAfter, [eager] { eager->play("animation", Play::Loop); });
}

void MainLayer::tapChest(int kind) {
    // A guide leaves the player nothing else to tap, so its chest works even while the map is busy.
    if (LevelScene::rewarding && chestGuideShown(kind).get()) return;
    // The guide is ended before a popup opens, whichever popup that will be.
    LevelScene::myLevelScene->endChestGuide(kind);

    const SDKUtil* sdk = SDKUtil::getInstance();
    if (const Chest& chest = chestOf(kind); chest.ready > 0) {
        // The kind is stored before the opening popup is created.
        LevelScene::chest_type = kind;
        openOnMap<ChestOpenLayer>(PopupTag::ChestOpening);
        sdk->addUserEvent("event", chest.tapEvent);
    } else if (kind == kLevelChest) {
        openOnMap<LevelChestLayer>(PopupTag::ChestProgress);
    } else {
        openOnMap<StarChestLayer>(PopupTag::ChestProgress);
    }
    sdk->hideIconAd();
}
