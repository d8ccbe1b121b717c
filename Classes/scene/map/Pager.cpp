// The map's four pages, and the two ways between them: the tab bar and a drag.
#include "Classes/layer/map/MainLayer.h"
#include "Classes/layer/map/PetLayer.h"
#include "Classes/layer/map/TiLiLayer.h"
#include "Classes/layer/rewards/WatchVideo.h"
#include "Classes/layer/store/ShopLayer.h"
#include "Classes/layer/widgets/BannerTitle.h"
#include "Classes/layer/widgets/MapEffects.h"
#include "Classes/layer/widgets/PopupTags.h"
#include "Classes/scene/LevelScene.h"
#include "Classes/sdk/SDKUtil.h"
#include "Classes/utils/MyUtils.h"
#include "Classes/utils/StoreKeys.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"

namespace {

constexpr int kBarZ = 100;
constexpr Vec2 kBottomMiddle{0.5f, 0};
constexpr float kBarDrop = 180;

constexpr const char* kTabNames[] = {"shopbtn", "mapbtn", "lifebtn", "petbtn"};
constexpr float kTabPitch = 180;
constexpr float kTabY = 20;
constexpr float kMarkedTabY = 10;

// Page 0 uses icon_1_1, or icon_1_2 when marked.
std::string tabPicture(int page, bool marked) {
    return format(marked ? "level/icon_%d_2.png" : "level/icon_%d_1.png", page + 1);
}

float bannerHeight() {
    return static_cast<float>(SDKUtil::getInstance()->bannerHeight);
}

Sprite* addBar(Node* map, std::string name, int z, float y) {
    Sprite* bar = map->add(Sprite::create("level/xidlian.png"), z, {windowSize().width / 2, y});
    bar->setAnchor(kBottomMiddle);
    bar->setName(std::move(name));
    return bar;
}

}  // namespace

// Has to run before initHome, which hangs the tabs on m_tabBar and the pages on m_pager.
void LevelScene::initScroll() {
    m_tabBar = addBar(this, "sp_xiaban", kBarZ, bannerHeight());
    m_tabBar->setScale(MyUtils::narrowScale());
    m_tabBar->add(createBannerTitle(), 10, {m_tabBar->size().width / 2, -bannerHeight() / 2});

    Sprite* backing = addBar(this, "sp_xiaban2", kBarZ - 1, bannerHeight() + 30);
    backing->setRotation(180);
    backing->setScale(1, 2);

    // Lies under the bar but over the pages, to take the touches that fall between the tabs.
    Panel* guard = add(Panel::create(m_tabBar->size()), kBarZ - 1, windowSize().at(0.5f, 0));
    guard->setAnchor(kBottomMiddle);
    guard->setTouchable(true);

    m_pager = add(Layout::load("csb/LevelPage.csb"))->child<PageView>("PageView_1");
    m_pager->setSize(windowSize());
    m_pager->setSwallowsTouches(false);
    m_pager->onScroll([this](ScrollEvent event) { scrollViewMoveCallback(event); });
    m_pager->onTurned([this](int page) { pageViewMoveCallback(page); });
    m_pageview = m_pager;
}

void LevelScene::initHome() {
    initTabs();
    m_store = m_pager->child("Panel_1")->add(ShopLayer::create());
    m_home = m_pager->child("Panel_2")->add(MainLayer::create());
    m_lives = m_pager->child("Panel_3")->add(make<TiLiLayer>());
    m_pet = m_pager->child("Panel_4")->add(PetLayer::create());
    m_pager->jumpToPage(kHomePage);
    after(0.1f, [this] { PageMainBtn(kHomePage); });
}

void LevelScene::initTabs() {
    // Centres the row: with four tabs on a bar 720 wide, the first stands at 90 and the last at
    // 630.
    const float firstX = (m_tabBar->size().width - kTabPitch * (kPageCount - 1)) / 2;
    for (int page = 0; page < kPageCount; ++page) {
        Button* tab = m_tabs[page] = m_tabBar->add(Button::create(tabPicture(page, false)), 2);
        tab->setName(kTabNames[page]);
        tab->setAnchor(kBottomMiddle);
        tab->setPosition(firstX + kTabPitch * static_cast<float>(page), kTabY);
        MyUtils::onTapUnlessBusy(tab, [this, page] { tapTab(page); });
    }
    m_petRedPoint = addRedPoint(m_tabs[kPetPage], "sp_level_hongdian");
    showPetRedPoint(false);
}

void LevelScene::showPetRedPoint(bool shown) {
    m_petRedPoint->setVisible(shown);
}

// Any move under way is stopped first, so that two do not pull at the bar. With a banner of 100
// and a stretch of 1, the lowered bar goes to y = -80.
void LevelScene::lowerTabBar(bool lowered) {
    const float y = bannerHeight() - (lowered ? kBarDrop * MyUtils::stretch() : 0);
    m_tabBar->stopActions();
    m_tabBar->run(moveTo(0.3f, {m_tabBar->position().x, y}));
}

// The pet guide ends with a tap on the tab it points to. The page turns with or without a guide,
// and the pet is opened first if the hat has not been offered yet.
void LevelScene::tapTab(int page) {
    if (Node* guide = find("grade_clip_pet"); guide && page == kPetPage) {
        guide->remove();
        if (!key::hatOffered.get()) m_pet->openPet(0);
    }
    turnToPage(page);
}

// Marks the new page without waiting for the scroll to end. When the pager later reports the same
// page, pageViewMoveCallback finds nothing left to do.
void LevelScene::turnToPage(int page, float seconds) {
    m_pager->scrollToPage(page, seconds);
    PageMainBtn(page);
}

void LevelScene::PageMainBtn(int page) {
    markTab(page);
    m_pager->setTouchable(true);
    // This has to come before m_page changes, as it needs the page being left.
    if (m_page == kStorePage && page == kHomePage) offerFreeVideo();
    nowPageindex = m_page = page;
    // Ends the drag watch, so that updatapage turns at most one page in a drag.
    unschedule(&LevelScene::updatapage);
    MainLayer::ShowIconADManager();
}

void LevelScene::markTab(int marked) {
    for (int page = 0; page < kPageCount; ++page) {
        Button* tab = m_tabs[page];
        // A tab still growing from an earlier turn would otherwise override the scale set below.
        tab->stopActions();
        tab->setPicture(tabPicture(page, page == marked));
        tab->setPosition(tab->position().x, page == marked ? kMarkedTabY : kTabY);
        tab->setScale(page == marked ? 0.7f : 1);
    }
    m_tabs[marked]->run(scaleTo(0.1f, 1));
    // The picture of an unmarked tab lies low in it.
    m_petRedPoint->setPosition(
        m_tabs[kPetPage]->size().at(0.8f, marked == kPetPage ? 0.8f : 0.52f));
}

// For a player who leaves the store with nothing.
void LevelScene::offerFreeVideo() {
    if (isHasRew || playNext || !m_home->hasFreeVideo()) return;
    openPopup(this, WatchVideo::create(), PopupTag::FreeGifts);
}

void LevelScene::scrollViewMoveCallback(ScrollEvent event) {
    if (event == ScrollEvent::Began) {
        m_dragStart = m_pager->container()->position().x;
        schedule(&LevelScene::updatapage, 1.0f / 60);
        // The page's own list is held still, so that a sideways drag does not scroll it as well.
        if (m_page == kStorePage) m_store->setScrollTouchable(false);
        if (m_page == kLivesPage) m_lives->setScrollTouchable(false);
    } else if (event == ScrollEvent::Ended) {
        unschedule(&LevelScene::updatapage);
        // Both are freed whichever page is current, because updatapage may have changed m_page
        // since the drag began.
        m_store->setScrollTouchable(true);
        m_lives->setScrollTouchable(true);
    }
}

// The container moves to a smaller x on the way to a later page. In a window 720 wide, going from
// 0 to -361 is a drag of 361, more than half the width, and turns one page on; 360 is not enough.
// A drag beyond the first or last page turns nothing.
void LevelScene::updatapage() {
    const float dragged = m_dragStart - m_pager->container()->position().x;
    if (std::abs(dragged) <= windowSize().width / 2) return;
    const int page = m_page + (dragged > 0 ? 1 : -1);
    if (page >= 0 && page < kPageCount) turnToPage(page);
}

// Handles the turns that the pager finishes on its own; those begun by turnToPage have already set
// m_page.
void LevelScene::pageViewMoveCallback(int page) {
    if (page != m_page) PageMainBtn(page);
}
