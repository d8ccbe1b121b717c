// The map's home page: the play button, the chests, and two columns of buttons that open the
// rewards and the offers. It greets every visit with a guide or a chain of popups. Popups reach it
// through `LevelScene::homePage()`.
#pragma once

#include "Classes/Prelude.h"
#include "Classes/layer/map/home/ButtonColumn.h"
#include "Classes/utils/StoreKeys.h"
#include "engine/ui/Widget.h"

namespace engine {
class Skeleton;
}

// The buttons that can be used up.
namespace HomeButton {
enum : int { Daily = 1, TimedOffer, LikePage, FreeVideo, PiggyBank, Sale };
}

class MainLayer : public Layer {
public:
    static MainLayer* create() { return make<MainLayer>(); }
    bool init() override;

    // Hides a HomeButton and closes the gap. The daily reward only loses its red dot.
    void cleanBtn(int button);
    // The point on the map to which rewards fly, and the play button's answer when one lands.
    Vec2 getPlayPose() const;
    static void catchReward();
    void setMainSkin(int hat);
    static void ShowIconADManager();
    // Works out which timed offer runs.
    void initTime();
    // Refreshes the event's button; `announce` opens the event when a box has just been reached.
    void updataChristmasbtn(bool announce);
    void openstage();  // introduces rank mode

    bool hasFreeVideo() const;
    Vec2 chestPosition(int kind) const { return placeOf(chestButton(kind)); }
    static key::Flag chestGuideShown(int kind);

    static inline Weak<Button> paly_btn;  // the play button

private:
    // What a visit to the map begins with.
    enum class Visit { Plain, AfterWin };

    // MainLayer.cpp
    void initMainUi();
    void initCharacter();
    void initUI();
    void fitToWindow();
    void addListen();
    void updata();  // the tick of the tasks' dot and the offer's countdown
    void showLevelOnButton(int levelsBack = 0);
    // Where a node's anchor lies on the page, however the pager stands.
    Vec2 placeOf(const Node* node, Vec2 offset = {}) const;

    // home/Columns.cpp
    void initLeftUi();
    void initPiggyBank();
    void initRightUi();
    static bool isDailyRewardDue();
    static void leaveForHardTrack();

    // home/Chests.cpp
    Button* chestButton(int kind) const;
    void initChests();
    void showStarProgress(int stars);
    void makeChestReady(int kind);
    void tapChest(int kind);

    // home/Celebration.cpp
    void celebrateWin();
    void starchest();  // the won stars fly into their chest
    void landStar(int star);
    void raiseStreakOrLevel();
    void openliansheng();  // the win streak's medal
    void raiseMedal(Skeleton* medal, int streak);
    void newlevel();

    // home/PopupChains.cpp
    void greet(Visit visit);
    bool introduceSomething(Visit visit);
    void queuePopups(Visit visit);
    bool takeFirstOfferShow(Visit visit) const;
    void openhard();  // introduces the hard track

    // home/TimedOffers.cpp
    void countOfferDown();

    // home/EventButton.cpp
    void InitChristmasActive();
    void updataChristmas();  // the event's tick
    void refreshFreeGifts();
    void showEventCountdown();
    void showBells(bool announce);
    float FlyChristmasTarget();  // flies a won bell in, and returns how long that takes

    int m_level = 1;  // normal progress
    int m_rankLevel = 1;
    bool m_beganInRankMode = false;
    int m_offerSeconds = 0;  // the length of the current timed offer

    Node* m_panel = nullptr;
    ButtonColumn m_left;
    ButtonColumn m_right;
    Button* m_playButton = nullptr;
    Button* m_eventButton = nullptr;
    Label* m_bellCount = nullptr;
    Skeleton* m_character = nullptr;
};
