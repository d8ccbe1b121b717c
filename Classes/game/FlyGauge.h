// The propeller's button: a ring that fills with charge, round the propeller that a full ring
// makes ready to fly.
#pragma once

#include "Classes/Prelude.h"
#include "engine/anim/Skeleton.h"
#include "engine/scene/ProgressBar.h"

class FlyGauge : public Sprite {
public:
    static constexpr int kFlyers = 5;

    static FlyGauge* create() { return make<FlyGauge>(); }
    static Skeleton* createPropeller(const char* animation);
    FlyGauge();

    void charge(int units);
    // Lets the ring climb by one percent; true when that has filled it.
    bool climb();
    float percent() const { return m_flyBar->percent(); }

    // A full charge waits until it is taken; the icon stays away until it is restored.
    bool isReady() const { return !m_flyIcon->isVisible(); }
    void showReady(bool shown) { m_flyReady->setVisible(shown); }
    void takeCharge() { m_flyIcon->setVisible(true); }
    void restoreIcon();

private:
    ProgressBar* m_flyBar;
    Sprite* m_flyIcon;
    Skeleton* m_flyReady;
    int m_flyCharge = 0;  // units since the ring was last full
    int m_flyGoal = 0;    // in percent, as is what is shown
    int m_flyShown = 0;
};
