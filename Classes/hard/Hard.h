// The screen of the hard track: fifty stages in a list, each with two rewards to claim once it is
// won, the play button for the next one, and the offer of the Treasure Map.
#pragma once

#include "Classes/Prelude.h"
#include "Classes/app/Run.h"
#include "Classes/hard/HardRewards.h"

namespace engine {
class Button;
class Layout;
class ListView;
}  // namespace engine

class Hard : public Layer {
public:
    static Hard* create() { return make<Hard>(); }
    static Scene* createScene() { return Scene::holding(create()); }
    ~Hard() override;
    bool init() override;

    static inline Hard* myHardScene = nullptr;
    static inline int g_curLevel = 1;       // the stage being played
    static inline bool m_playNext = false;  // a stage has just been won: celebrate it on entry
    static inline const run::Remember forgotWithTheRun{myHardScene, g_curLevel, m_playNext};

private:
    // Hard.cpp
    void initUi();
    void fitToWindow();
    void play();
    void buySuccess(int item, int result);
    void showStageOnButton(int stage);
    void say(const std::string& text);

    // StageList.cpp
    void initList();
    Button* rewardButton(Column column, int row) const;
    void ShowVipRwe(int row, Button* button) { showPrize(Column::Paid, row, button); }
    void ShowNolRwe(int row, Button* button) { showPrize(Column::Free, row, button); }
    void showPrize(Column column, int row, Button* button);
    void showClaimState(Column column, int row);
    void updateIndicators();
    bool isOpen(Column column, int row) const;
    void tapReward(Column column, int row);
    void getReward(Column column, int row);
    void flyToPlayButton(const std::vector<HardPrize>& prizes);
    void bringIntoView(int row, float seconds = 0);

    // StageUnlock.cpp
    void initAction();
    void placeMarker(int row, std::function<void()> opened = {});
    std::vector<Node*> newClaims() const;
    void ShowLock();
    void announceNextStage();
    void moveMarkerOn();

    int m_progress = 1;  // the next stage to play; 51 when all are won
    bool m_hasPass = false;
    Layout* m_root = nullptr;
    Node* m_panel = nullptr;
    ListView* m_list = nullptr;
    Button* m_playButton = nullptr;
    Label* m_playText = nullptr;
    Layout* m_marker = nullptr;
};
