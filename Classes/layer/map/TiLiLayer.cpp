#include "Classes/layer/map/TiLiLayer.h"

#include "Classes/layer/map/PageBackdrop.h"
#include "Classes/layer/widgets/Reward.h"
#include "Classes/layer/widgets/ToastSpot.h"
#include "Classes/scene/LevelScene.h"
#include "Classes/utils/DataManager.h"
#include "Classes/utils/LifeSystem.h"
#include "Classes/utils/Motions.h"
#include "Classes/utils/MyUtils.h"
#include "Classes/utils/StoreKeys.h"
#include "Classes/utils/UIManager.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"

namespace {

constexpr float kLayoutTop = 524;  // above the window's centre, however narrow the window is
constexpr float kRowPitch = 180;
constexpr float kHeartFadeSeconds = 0.3f;
constexpr float kHeartJumpSeconds = 0.5f;

int spareLives() {
    return DataManager::getInstance()->getMaxLifeList();
}

}  // namespace

bool TiLiLayer::init() {
    addWallpaper(this);
    m_layout = add(Layout::load("csb/LifeCase.csb"), 0, windowSize().centre());
    addPagePosts(this);
    m_list = m_layout->child<ListView>("ListView");
    fitToWindow();
    updataList();
    return true;
}

void TiLiLayer::setScrollTouchable(bool touchable) {
    m_list->setTouchable(touchable);
}

void TiLiLayer::fitToWindow() {
    const float fit = MyUtils::narrowScale();
    m_layout->setScale(fit);
    shift(m_layout, Vec2(0, kLayoutTop * (1 - fit)));
    const Size list = m_list->size();
    m_list->setSize({list.width, list.height + kDesignSize.height * (1 - fit)});
}

void TiLiLayer::updataList() {
    m_layout->child("empty")->setVisible(spareLives() == 0);
    m_layout->child<Label>("header/count")->setNumber(spareLives());
    m_list->clear();
    // The extra row lets the last one be scrolled clear of the tab bar.
    m_list->setInnerSize({m_list->size().width, static_cast<float>(spareLives() + 1) * kRowPitch});
    for (int index = 0; index < spareLives(); ++index) {
        Node* row = m_list->append(m_layout->instantiate("Image_0"));
        row->setVisible(true);
        MyUtils::onTap(row->child<Button>("Button_1"), [this, index] { claim(index); });
    }
    m_list->jumpToItem(0);
}

void TiLiLayer::claim(int index) {
    // A row outlasts its life while the heart is flying.
    if (index >= spareLives()) return;
    if (key::life.get() < key::maxLife.get() && LifeSystem::getInstance()->isTimeOne) {
        return getlife(index);
    }
    ToastSpot{m_layout}.below().say("Your lives are full!");
}

void TiLiLayer::getlife(int index) {
    LevelScene::rewarding = true;
    grantLives(1);
    DataManager::getInstance()->eraseLifeType(index, 1);

    Node* row = m_list->item(index);
    flyHeart(row->boxInWindow().centre(), key::life.get());
    row->after(kHeartFadeSeconds + kHeartJumpSeconds, [this] {
        LevelScene::rewarding = false;
        updataList();
    });
}

void TiLiLayer::flyHeart(Vec2 from, int lives) {
    LevelScene* map = LevelScene::myLevelScene;
    Sprite* heart = map->add(Sprite::create(kLifePicture), kPopupZ, from);
    heart->setOpacity(0);
    heart->setScale(1.2f);
    heart->run(sequence(fadeIn(kHeartFadeSeconds),
                        jumpTo(kHeartJumpSeconds, map->heartPosition(), 50),
                        call([map, lives] { map->showLives(lives); }), removeSelf()));
}
