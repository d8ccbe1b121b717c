// The win streak ("lian sheng") on its ladder of three medals. It grants nothing: it plays the
// climb from the step that was shown last, once.
#pragma once

#include "Classes/layer/widgets/Popup.h"
#include "engine/scene/ProgressBar.h"

inline constexpr int kStreakSteps = 3;

class LianShengLyaer : public Popup {
public:
    static LianShengLyaer* create() { return make<LianShengLyaer>(); }
    bool init() override;

private:
    void initUi();
    // Steps count from 1.
    Node* badge(int step);
    Node* light(int step);
    void putMedalOn(int step);
    void awardMedal(int step);

    void onceSeen(std::function<void()> play);
    void hideGauge();
    void showone();  // the first win brings the gauge in
    void standOn(int step);
    void climb(int from, int to);
    void updata();  // eases the bar towards its target
    void close();

    int m_barValue = 0;
    int m_barTarget = 0;
    Node* m_panel = nullptr;
    ProgressBar* m_bar = nullptr;
    Node* m_barFrame = nullptr;
    Node* m_marker = nullptr;
    Skeleton* m_medal = nullptr;  // stands in for the badge of the step reached
};
