/*
 * Fills a ring towards a goal that charge raises, by one percent per call of climb. When the ring
 * is full, climb hides the icon, and that hidden icon is the only record that a charge waits.
 * takeCharge ends the wait by showing the icon, still at scale zero, and restoreIcon grows it
 * back.
 */
#include "Classes/game/FlyGauge.h"

#include "Classes/game/BoardEffects.h"
#include "Classes/game/Hud.h"
#include "Classes/utils/AudioUtils.h"
#include "Classes/utils/Motions.h"
#include "Classes/utils/MyLabel.h"
#include "Classes/utils/SpinAnimation.h"

namespace {

constexpr float kPercentPerUnit = 12.625f;  // eight fill the ring
constexpr int kFull = 100;
constexpr float kFullSeconds = 0.5f;

}  // namespace

Skeleton* FlyGauge::createPropeller(const char* animation) {
    Skeleton* propeller = SpinAnimation::create("fly", animation, Play::Loop);
    propeller->setScale(0.33f);
    return propeller;
}

FlyGauge::FlyGauge()
    : Sprite("game/btn_fj.png"),
      m_flyBar(ProgressBar::create("game/fly_bar.png", ProgressBar::Fill::Clockwise)),
      m_flyIcon(Sprite::create("game/fly.png")),
      m_flyReady(createPropeller("Heli")) {
    add(m_flyBar, 0, size().centre() - Vec2(0, 2));
    add(m_flyIcon, 0, size().centre());
    m_flyIcon->add(Label::create("x5", gameFont(32, {{0, 0, 100}, 2}, kTextCream)), 10,
                   m_flyIcon->size().at(1, 1));
    add(m_flyReady, 0, size().centre())->setVisible(false);
}

void FlyGauge::charge(int units) {
    m_flyCharge += units;
    // Converts the running total, so fractions add up: three units give 37, where three rounded
    // steps would give 36.
    m_flyGoal = static_cast<int>(m_flyCharge * kPercentPerUnit);
}

bool FlyGauge::climb() {
    // The bar stands at 100 for half a second after the counters are zeroed, so its own percentage
    // holds the next climb back.
    if (percent() >= kFull || m_flyShown >= m_flyGoal) return false;
    m_flyBar->setPercent(++m_flyShown);
    if (m_flyShown < kFull) return false;

    AudioUtils::playSound("music/propeller_creation.mp3");
    m_flyCharge = m_flyGoal = m_flyShown = 0;
    m_flyIcon->stopActions();
    m_flyIcon->setScale(0);
    m_flyIcon->setVisible(false);
    add(removeAfter(kFullSeconds, playingArmature(kCollectBurst, Play::Once)), 0,
        size().centre() - Vec2(2, 0));
    after(kFullSeconds, [this] { m_flyBar->setPercent(0); });
    return true;
}

void FlyGauge::restoreIcon() {
    // Another charge may have filled the ring while the flyers were out; then the icon stays
    // hidden.
    if (isReady()) return;
    showReady(false);
    m_flyIcon->run(popTo(0.2f, 1));
}
