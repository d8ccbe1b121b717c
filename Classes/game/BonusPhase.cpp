// The end of a won level: the moves that are left become specials, and all specials are fired.
#include "Classes/game/BoardEffects.h"
#include "Classes/game/GameKernel.h"
#include "Classes/game/Hud.h"
#include "Classes/game/Scores.h"
#include "Classes/layer/widgets/Mascot.h"
#include "Classes/sdk/SDKUtil.h"
#include "Classes/utils/AudioUtils.h"
#include "Classes/utils/Motions.h"
#include "Classes/utils/MyLabel.h"
#include "Classes/utils/MyUtils.h"
#include "Classes/utils/SpinAnimation.h"

namespace {

constexpr int kCometScoreShownAtOnce = 800;  // the counter rolls the rest
// Keeps the shown score from gaining more on a comet than the real one does.
static_assert(kCometScoreShownAtOnce <= kCometScore);
constexpr int kSpecialsPerFiring = 3;
constexpr std::array kCometSpecials{Special::Horizontal, Special::Vertical, Special::Bomb};
constexpr float kCometGap = 0.1f;
constexpr float kCometFlight = 0.4f;

constexpr float kBannerSeconds = 2;
constexpr std::array<Vec2, 4> kFireworks{{{-200, 300}, {200, 300}, {-200, -100}, {200, -100}}};
constexpr int kSkipOverlayZ = 120;

}  // namespace

void GameKernel::levelComplete() {
    // The banner doubles as the mark that the ending has begun, so it is created at once, though
    // hidden, and a second call does nothing.
    if (m_bonusBanner) return;
    m_bonusBanner = add(SpinAnimation::create("harvesttime"), kResultZ, m_visSize.centre());
    m_bonusBanner->setVisible(false);

    m_won = true;
    m_mascot->play(Mascot::kIdle, Play::Loop);
    AudioUtils::playBonusMusic();
    popTool(BarMove::Out);
    removeVideoButton();
    SDKUtil::getInstance()->showIconsAd();
    turnStep(0.1f, [this] { showBonusBanner(); });
}

void GameKernel::showBonusBanner() {
    AudioUtils::playSound("music/paoshuiguo.mp3");
    addResultCover();
    removeAfter(kBannerSeconds, findByTag(kResultCoverTag));
    m_bonusBanner->setVisible(true);
    m_bonusBanner->setScale(MyUtils::narrowScale());
    m_bonusBanner->play("animation", Play::Once);
    TapToSkip();

    float seconds = 0;
    for (Vec2 offset : kFireworks) {
        // The delay grows before each use, so the fireworks go off at 0.2, 0.4, 0.6 and 0.8
        // seconds.
        after(seconds += 0.2f, [this, offset] {
            add(Particles::once("lizi/winner.plist"), kResultZ + 1, m_visSize.centre() + offset);
        });
    }
    turnStep(kBannerSeconds + 0.2f, [this] { harvestTime(); });
}

void GameKernel::harvestTime() {
    Cells targets = cellsWhere([this](Cell cell) { return isUnclaimed(cell); });
    // There is one comet for each move left, or fewer when the free pieces run out.
    for (int comet = 0; comet < m_moves && !targets.empty(); ++comet) {
        const Special special = kCometSpecials[randomBelow(kCometSpecials.size())];
        const Cell cell = takeRandom(targets);
        m_boxes[cell]->setZ(BoardZ::kRaised);
        turnStep(kCometGap * comet, [=, this] { sendBonusComet(cell, special); });
    }
    // With 5 moves this waits 1.5 seconds; the last comet leaves at 0.4 and lands at 0.8, so the
    // specials are in place before the firing.
    turnStep(kCometGap * m_moves + 1, [this] {
        // The firing takes a move; a small board may have had no piece for some others.
        if (--m_moves >= 0) payUnusedMoves();
        // From here on the count is negative, so a later skip pays for no moves again.
        m_moves = -1;
        doHarvest();
    });
}

void GameKernel::sendBonusComet(Cell cell, Special special) {
    // The move is spent as its comet leaves, so skipBonus() pays only for moves that have not
    // flown yet.
    setMove(--m_moves);
    m_score += kCometScore;
    m_shownScore += kCometScoreShownAtOnce;
    add(Particles::create(kCometTrail), BoardZ::kEffect, movesCounterPoint())
        ->run(sequence(jumpTo(kCometFlight, screenPoint(cell), -20), delay(0.3f), removeSelf()));

    turnStep(kCometFlight, [=, this] {
        m_cometSoundGate.play(this, "music/shengcheng.mp3", 0.05f);
        // Looked up on landing, not on departure, since the cell may have lost its piece
        // meanwhile.
        BaseBox* piece = m_boxes[cell];
        if (!piece) return;
        // Takes back the raised layer that harvestTime() gave the piece.
        piece->setZ(BoardZ::kPiece);
        piece->setSpecial(special);
        // Has to follow setSpecial(), which clears the flag. Lines stay unarmed.
        piece->armed = piece->isBomb();
        piece->run(sequence(delay(0.1f), scaleTo(0.2f, 1.3f), scaleTo(0.1f, 1)));
        showFlash(cell);
    });
}

void GameKernel::payUnusedMoves() {
    // The exchange empties the count while paying, so a second call adds nothing.
    m_score += kUnusedMoveScore * std::exchange(m_moves, 0);
    setMove(0);
}

void GameKernel::doHarvest() {
    m_won = true;
    int marked = 0;
    // Marks at most three specials, taken in the order of cellsFromTop(), and leaves the others as
    // they are.
    for (Cell cell : cellsFromTop()) {
        if (!m_boxes[cell] || m_boxes[cell]->isPlain()) continue;
        m_status[cell] = Status::Clear;
        if (++marked == kSpecialsPerFiring) break;
    }
    doClear(true);
}

void GameKernel::TapToSkip() {
    auto* overlay = add(Panel::create(m_visSize), kSkipOverlayZ);
    overlay->setName(kSkipOverlayName);
    MyUtils::onTap(
        overlay, [this] { skipBonus(); }, nullptr);
    overlay
        ->add(Label::create("Tap To Skip", gameFont(48, {kOutlineGreen, 4})), 0,
              m_visSize.at(0.5f, 0.2f))
        ->run(forever(sequence(together(scaleTo(0.5f, 1.1f), fadeIn(0.4f)),
                               together(scaleTo(0.5f, 1), fadeTo(0.4f, 150)))));
}

void GameKernel::skipBonus() {
    // The lock is taken by the first tap, so further taps do nothing; neither does a tap while it
    // is already held.
    if (std::exchange(m_clearLock, true)) return;
    // Moves still unspent are paid in points, so a skip does not forfeit them.
    if (m_moves > 0) payUnusedMoves();
    m_bonusBanner->setVisible(false);
    // The cover removes itself when the banner's time is up, so it may be gone by now.
    if (Node* cover = findByTag(kResultCoverTag)) cover->remove();
    stopActions();
    showWin();
}
