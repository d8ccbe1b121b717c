// The shuffle: every plain piece takes a new colour in place, in a wave from the centre.
#include "Classes/game/GameKernel.h"
#include "Classes/utils/AudioUtils.h"
#include "Classes/utils/Motions.h"
#include "engine/anim/Particles.h"

namespace {

// Counts shuffles in a row; judgeShuffle sets the counter back once the board can be played.
constexpr int kMostShuffles = 5;
constexpr float kWaveSecondsPerRing = 0.15f;

// Returns the seconds for which it shows.
float showNoMoreMatches(GameKernel& board) {
    Sprite* banner =
        board.add(Sprite::create("wenzi/nomorematch.png"), 200, board.m_visSize.centre());
    banner->setScale(0);
    Action showing =
        sequence(delay(0.2f), scaleTo(0, 0.6f, 0.4f), MyUtils::showAction(), removeSelf());
    // The duration is read before the action is moved into run.
    const float seconds = showing.duration();
    banner->run(std::move(showing));
    return seconds;
}

void hopIntoNewColour(GameKernel& board, BaseBox* piece, float wait) {
    const auto takeOff = [&board, piece] {
        piece->setZ(BoardZ::kRaised);
        removeAfter(1.5f, board.add(Particles::create("lizi/change2.plist"), BoardZ::kEffect,
                                    board.screenPoint(piece->cell)));
    };
    // recolour has already set the new type with false; the landing sets the same type again with
    // true.
    const auto land = [piece] {
        piece->setZ(BoardZ::kPiece);
        piece->setType(piece->type, true);
    };
    piece->run(
        sequence(delay(wait), call(takeOff),
                 together(jumpBy(0.3f, {}, 30), sequence(scaleTo(0.15f, 1.3f), scaleTo(0.15f, 1))),
                 call(land)));
}

}  // namespace

void GameKernel::exchangeBox() {
    ++m_shuffleCount;
    stopHints();
    m_inputOn = false;
    // A shuffle made with the tool skips the banner and recolours without a wait.
    turnStep(m_toolShuffle ? 0 : showNoMoreMatches(*this), [this] { recolour(); });
}

void GameKernel::recolour() {
    AudioUtils::playSound("music/exchange.mp3");
    const Cell centre{m_cols / 2, m_rows / 2};
    float longestWait = 0;
    for (Cell cell : cellsByColumn()) {
        BaseBox* piece = m_boxes[cell];
        // Specials, box-obstacles and cells that are not free keep what they have. isFree is asked
        // first, before the piece is used.
        if (!isFree(cell) || !piece->isPlainColour()) continue;
        piece->setType(piece->getRandomType(), false);
        // The wave spreads by distance: a piece four rings out waits 0.6 s.
        const float wait = kWaveSecondsPerRing * static_cast<float>(ringDistance(cell, centre));
        hopIntoNewColour(*this, piece, wait);
        longestWait = std::max(longestWait, wait);
    }
    // A hop lasts 0.3 s, so the board is judged 0.3 s after the last landing.
    turnStep(longestWait + 0.6f, [this] { judgeShuffle(); });
}

// The order matters: ready matches are cleared first, then a due board move is made, and only then
// is a possible move looked for.
void GameKernel::judgeShuffle() {
    if (matchAll(false)) {
        m_shuffleCount = 0;
        markMatches();
        playClearSound(kCascadeSoundGap);
        doClear(true);
    } else if (m_hasMovingBoard && std::exchange(m_boardMoveDue, false)) {
        moveBoard();
    } else if (validateBox()) {
        m_shuffleCount = 0;
        if (!checkGame()) resumePlay();
    } else if (m_shuffleCount < kMostShuffles) {
        exchangeBox();
    } else {
        // The counter rises at the start of each shuffle, so the fifth failure arrives here with
        // 5. The player gets a colour bomb instead of a sixth try.
        m_shuffleCount = 0;
        m_stuckBombGiven = true;
        rewardGift(kColourBombGift);
        openInput();
    }
}
