/*
 * Draws the win streak as a gauge with a bar, a marker and a medal, and plays its growth since the
 * last showing. `init` compares the streak with the one last shown and picks one of four pictures:
 * no gauge, the first step appearing, a gauge at rest, or a climb. `standOn` sets the starting
 * position that `climb` moves on from, and `updata` then draws the bar after it tick by tick.
 */
#include "Classes/layer/rewards/LianShengLyaer.h"

#include <algorithm>

#include "Classes/layer/widgets/MapEffects.h"
#include "Classes/utils/AudioUtils.h"
#include "Classes/utils/Motions.h"
#include "Classes/utils/SpinAnimation.h"
#include "Classes/utils/StoreKeys.h"
#include "engine/anim/Particles.h"

namespace {

constexpr Frames kOpening{0, 50};
constexpr Frames kClosing{60, 80};

constexpr int kPercentPerStep = 50;
constexpr float kRisePerStep = 190;
constexpr float kPauseBeforeClimb = 1;
constexpr const char* kWaitTimer = "wait";
constexpr float kBarTick = 0.05f;
constexpr int kBarEasing = 5;  // each tick closes this part of the gap

int barPercent(int step) {
    // Step 1 is an empty bar, step 2 stands at 50 and step 3 at 100.
    return kPercentPerStep * (step - 1);
}

Vec2 rise(int steps) {
    return {0, kRisePerStep * static_cast<float>(steps)};
}

Action shrinkAway() {
    return sequence(shrinkTo(0.5f, 0), hide());
}

}  // namespace

bool LianShengLyaer::init() {
    if (!BaseLayer::init()) return false;
    const int streak = key::winStreak.get();
    const int shown = key::winStreakShown.get();
    // Stored only after the old value is read, and before anything plays, so the next opening
    // doesn't repeat this climb.
    key::winStreakShown.set(streak);

    initUi();
    if (streak <= 0) {
        hideGauge();
    } else if (streak == 1 && shown != 1) {
        // A first win has nothing to climb from, so the gauge itself appears. Seen a second time,
        // it falls through to the last branch and simply stands on step 1.
        hideGauge();
        onceSeen([this] { showone(); });
    } else {
        // With 1 shown and a streak of 3, it stands on step 1 and then climbs two steps. A streak
        // that was already shown only stands there.
        const int step = std::clamp(shown, 1, kStreakSteps);
        standOn(step);
        if (streak <= kStreakSteps && shown < streak) {
            onceSeen([this, step, streak] { climb(step, streak); });
        }
    }
    SDKUtil::getInstance()->addUserEvent("event", "lianshengshow");
    joinQueue();
    return true;
}

void LianShengLyaer::initUi() {
    popIn("csb/LiansLayer.csb", kOpening);
    m_panel = m_root->child("bg");
    m_bar = m_panel->child<ProgressBar>("LoadingBar");
    m_barFrame = m_panel->child("jingdu");
    m_marker = m_panel->child("jiantou");
    for (const char* button : {"Button_x", "Button_get"}) {
        onTapUnlessBusy(m_panel->child<Button>(button), [this] { close(); });
    }
    m_medal = m_panel->add(SpinAnimation::create("jiangpai"));
    putMedalOn(1);
    m_medal->setVisible(false);
    m_medal->setScale(0);
    m_medal->add(Particles::once("lizi/jinbi_star.plist"));
}

Node* LianShengLyaer::badge(int step) {
    return m_panel->child(format("jiangpai%d", step));
}

Node* LianShengLyaer::light(int step) {
    // The lights are numbered from 0 and the badges from 1, so step 1 has `light_0`.
    return m_panel->child(format("light_%d", step - 1));
}

void LianShengLyaer::putMedalOn(int step) {
    m_medal->setPosition(badge(step)->position());
    m_medal->play(format("win%d", step), Play::Loop);
}

void LianShengLyaer::awardMedal(int step) {
    putMedalOn(step);
    growIn(m_medal, 0.5f);
    m_medal->add(Particles::once(kStarBurst));
}

// The climb is played only once, so it waits for the popups that are ahead in the queue.
void LianShengLyaer::onceSeen(std::function<void()> play) {
    schedule(kWaitTimer, 0, [this, play](float) {
        // Looks every frame until the popup is on show, then starts the pause and takes itself off
        // the schedule so that `play` runs once.
        if (!isVisible()) return;
        after(kPauseBeforeClimb, play);
        unschedule(kWaitTimer);
    });
}

void LianShengLyaer::hideGauge() {
    for (Node* part : std::initializer_list<Node*>{m_bar, m_barFrame, m_marker}) {
        part->setVisible(false);
        // The size from which `showone` lets the parts grow; without a streak they simply stay
        // hidden.
        part->setScale(0.4f);
    }
}

void LianShengLyaer::showone() {
    for (Node* part : std::initializer_list<Node*>{m_bar, m_barFrame}) {
        part->run(sequence(scaleTo(0.2f, 1), show()));
    }
    const auto reachFirstStep = [this] {
        light(1)->setVisible(true);
        // The medal takes the badge's place only once the badge has shrunk away.
        badge(1)->run(sequence(shrinkAway(), call([this] { awardMedal(1); })));
    };
    m_marker->run(sequence(delay(0.1f), show(), call(reachFirstStep), scaleTo(0.2f, 1)));
}

void LianShengLyaer::standOn(int step) {
    m_barValue = barPercent(step);
    m_bar->setPercent(static_cast<float>(m_barValue));
    shift(m_marker, rise(step - 1));
    light(step)->setVisible(true);
    // The medal stands in the same spot, so the plain badge has to make room for it.
    badge(step)->setVisible(false);
    putMedalOn(step);
    m_medal->run(sequence(delay(0.5f), show(), popTo(0.2f, 1)));
}

void LianShengLyaer::climb(int from, int to) {
    m_barTarget = barPercent(to);
    schedule(&LianShengLyaer::updata, kBarTick);
    AudioUtils::playSound("music/ui_win_streak_grow.mp3");
    // The marker moves by a difference, so it relies on `standOn` having put it at `from`. From 1
    // to 3 it rises 380.
    m_marker->run(moveBy(0.5f, rise(to - from)));
    badge(to)->run(sequence(delay(0.5f), shrinkAway(), call([this, from, to] {
                                // The medal is about to leave this step, so its badge comes back
                                // and its light goes out.
                                badge(from)->setVisible(true);
                                light(from)->setVisible(false);
                                light(to)->setVisible(true);
                                awardMedal(to);
                            })));
}

void LianShengLyaer::updata() {
    // From 0 to 50 the bar goes to 10, 18, 24 and so on, ever slower. Once the gap is below 5 the
    // division gives 0, and the bar jumps to its target instead of stalling short of it.
    const int growth = (m_barTarget - m_barValue) / kBarEasing;
    m_barValue = growth > 0 ? m_barValue + growth : m_barTarget;
    m_bar->setPercent(static_cast<float>(m_barValue));
    if (m_barValue == m_barTarget) unschedule(&LianShengLyaer::updata);
}

void LianShengLyaer::close() {
    closeBusy(kClosing);
}
