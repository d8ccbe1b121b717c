// The score counter that rolls after the score, and its bar with the three stars.
#include "Classes/game/GameKernel.h"
#include "engine/anim/Particles.h"
#include "engine/scene/ProgressBar.h"

namespace {

// On the moves panel.
constexpr Vec2 kBarStart{27, 155};
constexpr float kBarLength = 146;
constexpr int kStarZ = 99;

// The roll slows as it closes in: a gap of 20000 takes steps of 2000, one of 101 takes 50, one of
// 100 takes 5. The points in Scores.h are multiples of 10, so steps of 5 meet them exactly.
int rollStep(int gap) {
    return gap <= 100 ? 5 : gap <= 1000 ? 50 : gap <= 10000 ? 500 : 2000;
}

}  // namespace

void GameKernel::initStar() {
    for (size_t star = 0; star < m_starMarks.size(); ++star) {
        // The last star marks the full bar. With star scores of 5000 and 15000, the first stands
        // at a third, about 49 along.
        const float share = std::min(1.0f, m_starScore[star] / m_starScore.back());
        m_starMarks[star] = m_movePanel->add(Sprite::create("game/xx1_2.png"), kStarZ,
                                             kBarStart + Vec2(kBarLength * share, 0));
        m_starMarks[star]->setScale(0.75f);
        // Tag 0 means unlit. rollScore sets it to 1, so a star lights only once.
        m_starMarks[star]->setTag(0);
    }
}

void GameKernel::updateScore() {
    // Each call rolls one step at most, so the counter needs repeated calls to catch up.
    if (m_shownScore < m_score) rollScore();
    catchUpToolCounts();
}

void GameKernel::rollScore() {
    m_shownScore += rollStep(m_score - m_shownScore);
    m_scoreLabel->setText(format("score:%d", m_shownScore));
    m_scoreBar->setPercent(m_shownScore / m_starScore.back() * 100);

    for (size_t star = 0; star < m_starMarks.size(); ++star) {
        Sprite* mark = m_starMarks[star];
        if (m_shownScore < m_starScore[star] || mark->tag() != 0) continue;
        mark->setTag(1);
        mark->setPicture("game/xx1_1.png");
        m_starsLit = star + 1;
        m_movePanel->add(Particles::once("lizi/stat1.plist"), 1, mark->position())->setScale(0.5f);
    }
}
