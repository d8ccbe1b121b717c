// The level map, the hub between levels: four pages (store, home, lives, pet) between a top bar and
// a tab bar. It hosts the popups, flies their rewards in, and keeps the state of play that other
// screens share. Every return to the map builds a new one.
#pragma once

#include <algorithm>

#include "Classes/Prelude.h"
#include "Classes/app/Run.h"

namespace engine {
class Button;
class PageView;
enum class ScrollEvent;
}  // namespace engine

class MainLayer;
class PetLayer;
class ShopLayer;
class TiLiLayer;

class LevelScene : public Layer {
public:
    enum Page : int { kStorePage, kHomePage, kLivesPage, kPetPage, kPageCount };
    static constexpr int kLastNormalLevel = 2000;  // rank mode follows
    static constexpr int kRankStages = 20;
    static constexpr int kRewardEntries = 8;

    static LevelScene* create() { return make<LevelScene>(); }
    static Scene* createScene() { return Scene::holding(create()); }
    ~LevelScene() override;
    bool init() override;
    void onEnter() override;

    // The pages of the live map; null when there is none.
    static MainLayer* homePage() { return myLevelScene ? myLevelScene->m_home : nullptr; }
    static PetLayer* petPage() { return myLevelScene ? myLevelScene->m_pet : nullptr; }

    int IndexPage() const { return m_page; }
    // Marks the page's tab. `turnToPage` also scrolls there.
    void PageMainBtn(int page);
    void turnToPage(int page, float seconds = 0.6f);
    // Slides the tab bar out of the window, or back.
    void lowerTabBar(bool lowered);
    void showPetRedPoint(bool shown);

    // Where a life that flies to the top bar lands, and the count that it changes.
    Vec2 heartPosition() const;
    void showLives(int lives);
    // Keeps coins that are in the purse already off the counter until their show has arrived.
    void withholdCoins(int coins, float seconds);

    // While on, a cover takes every touch on the map.
    void opentouch(bool on);
    // Gives one gift of first boosters, if one is due, and returns the seconds of its fly-in.
    float unlockTool();
    void fristchest(int kind);  // the guide to a chest
    void openpet();             // the guide to the pet's tab
    // Takes the guide away, if it is shown, and notes that the chest has been explained.
    void endChestGuide(int kind);

    // The levels that rank mode plays. `getStage` reads them into `maxstage`; false when none.
    static bool getStage();
    static void setStage(int level);  // appends
    static void drawStages();         // a new list
    static int levelOfRank(int rank) { return maxstage[(std::max(rank, 1) - 1) % kRankStages]; }
    // Rank mode is due once the last level is won. The map's play button starts it in full view,
    // and a start popup that opens first starts it too, so that no level beyond the last is asked.
    static bool isRankModeDue();
    static void startRankMode();

    static inline LevelScene* myLevelScene = nullptr;
    static inline Weak<Node> m_pageview;
    static inline int nowPageindex = kHomePage;
    static inline int adIconY = 0;

    // The level to play, and how it starts.
    static inline int curLevel = 1;
    static inline int maxstage[kRankStages] = {};
    static inline bool g_bringBoots[3] = {};  // the boosters chosen for it
    static inline int freeBoots = 0;          // 1 when a video has paid for two more
    static inline int main_video_shou = 0;    // levels started since launch
    static inline bool is_aitest = false;

    // What a won level leaves for the map.
    static inline bool playNext = false;
    static inline int addstar = 0;
    static inline bool g_gameRate = false;  // a rating was asked for in this run

    // The busy flag: most buttons are dead while it is set. Shows set it through `holdBusy`, which
    // clears it when they end or their node leaves the stage; a fly-in clears it when it lands.
    static inline bool rewarding = false;
    // The hand-off record, which `Reward::flyIn` fills: six boosters, unlimited seconds, coins.
    static inline int updateRew[kRewardEntries] = {};
    static inline bool isHasRew = false;
    // Coins for the next shower, which credits them and takes them off `key::owedCoins`.
    static inline int fly_coin_num = 0;

    // The number of the chest that is ready, or 0, and the kind that is being opened.
    static inline int chestnumoflevel = 0;
    static inline int chestnumofstar = 0;
    static inline int chest_type = 0;
    // The timed offer that runs (0 hot, 1 no ads, 2 limited, -1 none), and for how long it has.
    static inline int sale_index = -1;
    static inline int inittime = 0;
    static inline int m_videoNum = 0;  // free videos left today
    static inline const run::Remember forgotWithTheRun{
        myLevelScene, nowPageindex,    adIconY,   curLevel,     maxstage,        g_bringBoots,
        freeBoots,    main_video_shou, is_aitest, playNext,     addstar,         g_gameRate,
        rewarding,    updateRew,       isHasRew,  fly_coin_num, chestnumoflevel, chestnumofstar,
        chest_type,   sale_index,      inittime,  m_videoNum};

private:
    // LevelScene.cpp
    void takeOverStage();
    void resetPlayState();
    void settleRankMode();
    void giveUpdateGift();
    void initData();
    void updateCover();

    // map/TopBar.cpp
    void initTop();
    void tapLives();
    void updata();  // the lives' tick

    // map/Pager.cpp
    void initScroll();
    void initTabs();
    void initHome();
    void tapTab(int page);
    void markTab(int page);
    void scrollViewMoveCallback(ScrollEvent event);
    void offerFreeVideo();
    void updatapage();  // turns the page once a drag has gone far enough
    void pageViewMoveCallback(int page);

    // map/FlyIn.cpp
    static void creditCoins(int coins);
    void updataTool();  // starts the fly-in of what was handed over
    void flyIcon(int entry, int amount, int slot);
    void updataCoin();  // starts a shower, and rolls the counter
    void showerCoins(int amount);
    void setFlying(bool flying);

    // map/BackKey.cpp
    void onKeyReleased(Key key);
    Node* popupToClose() const;

    int m_level = 1;  // normal progress
    int m_page = -1;
    float m_dragStart = 0;
    int m_shownCoins = 0;
    int m_withheldCoins = 0;
    bool m_coinsMayRise = true;
    bool m_held = false;    // by `opentouch`
    bool m_flying = false;  // a reward is on its way
    bool m_exiting = false;

    Node* m_cover = nullptr;
    Button* m_lifeButton = nullptr;
    Sprite* m_heart = nullptr;
    Label* m_lifeLabel = nullptr;
    Label* m_lifeTimer = nullptr;
    Button* m_coinButton = nullptr;
    Label* m_coinLabel = nullptr;
    Sprite* m_tabBar = nullptr;
    Button* m_tabs[kPageCount] = {};
    Node* m_petRedPoint = nullptr;
    PageView* m_pager = nullptr;
    ShopLayer* m_store = nullptr;
    MainLayer* m_home = nullptr;
    TiLiLayer* m_lives = nullptr;
    PetLayer* m_pet = nullptr;
};
