#include "Classes/layer/map/TiLiLayer.h"

#include <algorithm>
#include <cmath>

#include "Classes/layer/map/PageBackdrop.h"
#include "Classes/layer/widgets/Reward.h"
#include "Classes/layer/widgets/ToastSpot.h"
#include "Classes/scene/Busy.h"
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
// The list ends here, while its length still puts every row on its exact place; the count above it
// tells them all.
constexpr int kMostRows = 10000;
// Besides those in view: one partly shown, and one beyond each end of the view.
constexpr int kRowsBeyondView = 3;
constexpr const char* kFollowTimer = "rows";
constexpr float kHeartFadeSeconds = 0.3f;
constexpr float kHeartJumpSeconds = 0.5f;

int spareLives() {
    return DataManager::getInstance()->getMaxLifeList();
}

int listedRows() {
    return std::min(spareLives(), kMostRows);
}

// How far the list has been scrolled down from its top.
float scrolled(const ListView& list) {
    const Node& inner = *list.container();
    return inner.position().y - (list.size().height - inner.size().height);
}

}  // namespace

bool TiLiLayer::init() {
    addWallpaper(this);
    m_layout = add(Layout::load("csb/LifeCase.csb"), 0, windowSize().centre());
    addPagePosts(this);
    m_list = m_layout->child<ListView>("ListView");
    fitToWindow();
    updataList();
    schedule(kFollowTimer, 0, [this](float) { followScroll(); });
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
    m_list->setInnerSize({m_list->size().width, static_cast<float>(listedRows() + 1) * kRowPitch});
    buildRows(0);
    m_list->jumpToItem(0);
}

int TiLiLayer::rowsBuilt() const {
    return static_cast<int>(std::ceil(m_list->size().height / kRowPitch)) + kRowsBeyondView;
}

// The rows built start one above the view, and stop short of the end of the list.
void TiLiLayer::followScroll() {
    const int inView = static_cast<int>(std::floor(scrolled(*m_list) / kRowPitch));
    const int first = std::clamp(inView - 1, 0, std::max(listedRows() - rowsBuilt(), 0));
    if (first != m_firstRow) buildRows(first);
}

// A blank as tall as the rows above the first holds that one in its place.
void TiLiLayer::buildRows(int first) {
    m_firstRow = first;
    m_list->clear();
    if (first > 0) {
        Node* above = Node::create();
        above->setSize({m_list->size().width, static_cast<float>(first) * kRowPitch});
        m_list->append(above);
    }
    const int end = std::min(first + rowsBuilt(), listedRows());
    for (int index = first; index < end; ++index) {
        Node* row = m_list->append(m_layout->instantiate("Image_0"));
        row->setVisible(true);
        MyUtils::onTap(row->child<Button>("Button_1"), [this, index, row] { claim(index, row); });
    }
}

void TiLiLayer::claim(int index, Node* row) {
    if (key::life.get() < key::maxLife.get() && LifeSystem::getInstance()->isTimeOne) {
        // A row outlasts its life while the heart is flying, and then has none to give.
        if (index < spareLives()) getlife(index, row);
        return;
    }
    ToastSpot{m_layout}.below().say("Your lives are full!");
}

// The page waits for the heart, since scrolling may take the row away.
void TiLiLayer::getlife(int index, Node* row) {
    holdBusy(this);
    grantLives(1);
    DataManager::getInstance()->eraseLifeType(index, 1);

    flyHeart(row->boxInWindow().centre(), key::life.get());
    after(kHeartFadeSeconds + kHeartJumpSeconds, [this] {
        releaseBusy(this);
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
