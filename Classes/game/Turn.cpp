// The turn: the account of its pending steps, and the settle loop that decides what comes after
// each refill.
#include "Classes/game/GameKernel.h"
#include "Classes/utils/AudioUtils.h"

void GameKernel::turnStep(float seconds, std::function<void()> step) {
    countUntil(m_pendingSteps, seconds, std::move(step));
}

// Pending credits hold back every phase but Refill, while pending steps hold back all of them.
// This suits work that may overlap a refill but has to be finished before the board settles.
void GameKernel::creditLater(float seconds, std::function<void()> credit) {
    countUntil(m_pendingCredits, seconds, std::move(credit));
}

void GameKernel::countUntil(int& pending, float seconds, std::function<void()> step) {
    ++pending;
    // The step runs while it is still counted, so a phase it asks for is only noted; advanceTurn
    // acts on it once the count has dropped. After a refill with nothing else pending,
    // askFor(Settle) returns early at count 1, then the count falls to 0 and settle() runs.
    after(seconds, [this, &pending, step = std::move(step)] {
        step();
        --pending;
        advanceTurn();
    });
}

// A refill follows whatever changes the board, so a board stuck after it is a new one.
void GameKernel::fillBox() {
    m_stuckBombGiven = false;
    askFor(TurnPhase::Refill);
}

void GameKernel::resumePlay() {
    askFor(TurnPhase::Resume);
}

bool GameKernel::isTurnRunning() const {
    return !m_clearLock && (m_pendingSteps > 0 || m_pendingCredits > 0);
}

void GameKernel::askFor(TurnPhase phase) {
    // Requests do not queue: the phase declared later in TurnPhase wins and the other is dropped,
    // so the order of that enum is the order of priority.
    m_nextPhase = std::max(m_nextPhase, phase);
    advanceTurn();
}

void GameKernel::advanceTurn() {
    if (m_clearLock || m_pendingSteps > 0) return;
    if (m_pendingCredits > 0 && m_nextPhase != TurnPhase::Refill) return;
    // Emptied before the handler runs, so that a phase asked for inside the handler is not wiped
    // afterwards and no request is served twice.
    switch (std::exchange(m_nextPhase, TurnPhase::Nothing)) {
        case TurnPhase::Nothing: break;
        case TurnPhase::Input: openInput(); break;
        case TurnPhase::Resume: validateBox() ? takeMoves() : exchangeBox(); break;
        case TurnPhase::AfterDye: settleAfterDye(); break;
        case TurnPhase::Settle: settle(); break;
        case TurnPhase::Refill: turnStep(refill(), [this] { askFor(TurnPhase::Settle); }); break;
    }
}

void GameKernel::settle() {
    // Only a test here; markMatches does the marking. A due board move stays due while matches
    // keep coming, because its exchange is reached only without one.
    if (matchAll(false)) {
        cascade();
    } else if (m_hasMovingBoard && std::exchange(m_boardMoveDue, false)) {
        doCombo();
        AudioUtils::playSound("music/move_broad.mp3");
        turnStep(0.2f, [this] { moveBoard(); });
    } else {
        endMove();
    }
}

void GameKernel::cascade() {
    markMatches();
    setBigObjCan();
    if (m_won && hasSpecial()) {
        doHarvest();
    } else {
        playClearSound(kCascadeSoundGap);
        doClear(true);
    }
    ++m_cascade;
}

void GameKernel::markMatches() {
    matchAll(true);
    markObstacle();
}

void GameKernel::playClearSound(float gapSeconds) {
    if (m_clearSoundGate.pass(this, gapSeconds)) AudioUtils::playClearSound(m_cascade);
}

// Reached anew whenever the board settles without a match, so each done flag lets its mechanic
// through once. An early return leaves the rest to a later pass.
void GameKernel::endMove() {
    if (sprayPopcorn()) return;
    if (!std::exchange(m_sugarBgDone, true)) doSugarBg();
    if (m_hasDye && !std::exchange(m_dyeDone, true)) return doRanSe();
    if (!comesToRest()) return;
    showGrade();
    showToolTip();
    openInput();
    doCar();
    MatchFlyBox();
}

// Unlike settle, this leaves m_cascade alone, and at rest it skips the grade, the tooltip and
// doCar.
void GameKernel::settleAfterDye() {
    if (matchAll(false)) {
        markMatches();
        doClear(true);
    } else if (comesToRest()) {
        takeMoves();
    }
}

// The last mechanics of a move. False when one of them has started something, or the level is over.
bool GameKernel::comesToRest() {
    if (!std::exchange(m_bubbleGenDone, true)) doPPBg();
    if (doBigObj() || doNut()) return false;
    // The flag comes last in the test, so it is used up only when growth really happens. openInput
    // clears it for the next move.
    if (m_grow && m_noGrowHit && !std::exchange(m_growthDone, true)) extendObstacle();
    if (checkGame()) return false;
    if (!validateBox()) {
        exchangeBox();
        return false;
    }
    doCombo();
    m_colourBombBuilt = false;
    return true;
}

void GameKernel::openInput() {
    startHints();
    m_growthDone = false;
    m_inputOn = true;
}

void GameKernel::takeMoves() {
    openInput();
    MatchFlyBox();
}
