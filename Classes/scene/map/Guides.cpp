// The map's first-time guides: a hole in a dark sheet, an arrow, and a few words.
#include "Classes/layer/flow/PlayLayer.h"
#include "Classes/layer/map/MainLayer.h"
#include "Classes/layer/widgets/GuideMask.h"
#include "Classes/layer/widgets/PopupTags.h"
#include "Classes/scene/LevelScene.h"
#include "Classes/sdk/SDKUtil.h"
#include "Classes/utils/DataManager.h"
#include "Classes/utils/MyLabel.h"
#include "Classes/utils/MyUtils.h"
#include "Classes/utils/StoreKeys.h"
#include "engine/ui/ScrollView.h"

namespace {

constexpr int kGuideZ = 100;
constexpr float kArrowBob = 30;
constexpr Vec2 kBelowChest{0, 115};

GuideMask* addGuide(Node* map, const std::string& holePicture, Vec2 place, float scale) {
    Sprite* hole = Sprite::create(holePicture);
    hole->setPosition(place);
    hole->setScale(scale * MyUtils::narrowScale());
    GuideMask* guide = map->add(GuideMask::create(hole), kGuideZ);
    guide->admitOnlyHole();
    SDKUtil::getInstance()->hideIconAd();
    return guide;
}

}  // namespace

void LevelScene::fristchest(int kind) {
    const Vec2 chest = m_home->chestPosition(kind);
    const Vec2 centre = windowSize().centre();
    GuideMask* guide = addGuide(this, "level/anniu.png", chest, 1);
    guide->addArrow(chest - kBelowChest, kArrowBob);
    // A drag that began in the hole would carry the chest away from under it.
    m_pager->setTouchable(false);

    Sprite* bubble = guide->addPanel(centre + Vec2(0, 100));
    bubble->add(MyLabel::create("Collect 20 stars to open Star Chest!"), 0,
                bubble->size().centre());
    auto* goOn = guide->add(Button::create("baoxiang/btn_Continue.png"), 2, centre - Vec2(0, 100));
    goOn->setName("btn_Continue");
    MyUtils::onTap(goOn, [this, kind] {
        endChestGuide(kind);
        if (kind == kStarChest) openPopup(this, PlayLayer::create(), PopupTag::LevelStart);
    });
    // The level chest is ready by the time of its guide, and the player is to open it.
    bubble->setVisible(kind == kStarChest);
    goOn->setVisible(kind == kStarChest);
}

void LevelScene::endChestGuide(int kind) {
    Node* guide = find(GuideMask::kName);
    if (!guide) return;
    guide->remove();
    m_pager->setTouchable(true);
    MainLayer::chestGuideShown(kind).set(true);
}

void LevelScene::openpet() {
    showPetRedPoint(false);
    // The picture of an unmarked tab lies low in it.
    const Vec2 tab = m_tabs[kPetPage]->toWindow(m_tabs[kPetPage]->size().at(0.5f, 0.3f));
    GuideMask* guide = addGuide(this, "level/icon_4_2.png", tab, 0.8f);
    guide->setName("grade_clip_pet");
    guide->addPanel(windowSize().centre(), "pet/tishi.png")
        ->add(MyLabel::create("pet is unclocked! \n Give it a try!"), 0, {450, 100});
    guide->addArrow(tab + Vec2(0, 150), kArrowBob)->setRotation(180);
    key::petIntroShown.set(true);
}
