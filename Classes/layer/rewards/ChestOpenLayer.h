// Pays out the chest that `LevelScene::chest_type` names: three cards turn over, and a video buys
// three more. It leaves by building the map anew, which brings the chest buttons up to date.
#pragma once

#include "Classes/layer/widgets/Popup.h"

class ChestOpenLayer : public Popup {
public:
    static ChestOpenLayer* create() { return make<ChestOpenLayer>(); }
    bool init() override;

private:
    enum class Stage { Closed, FirstDraw, VideoOffered, SecondDraw };

    void initUi();
    void initChest();
    void fitToWindow();

    void tapClaim();
    void claim();
    void getReward();  // one draw of three cards
    void dealCard(int index, Sprite* card);
    void showContinue();
    void clearTable();
    void offerSecondDraw();
    void tapVideo();
    void videoResult();
    void leave();

    int m_kind = 0;
    Stage stage = Stage::Closed;
    Node* m_panel = nullptr;
    Button* m_closeButton = nullptr;
    Button* m_claimButton = nullptr;
    Button* m_videoButton = nullptr;
    Skeleton* chestSkeleton = nullptr;
    Panel* touchGuard = nullptr;  // takes every touch while a sequence runs
};
