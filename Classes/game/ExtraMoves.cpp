// Moves that fly into the counter, and the colour bomb that comes as a gift with some of them.
#include "Classes/game/GameKernel.h"
#include "Classes/layer/widgets/Mascot.h"
#include "Classes/layer/widgets/Reward.h"
#include "Classes/utils/AudioUtils.h"
#include "Classes/utils/Motions.h"
#include "engine/anim/Particles.h"

namespace {

constexpr float kFlightHeight = 800;
constexpr int kBannerZ = 20;
constexpr int kIconZ = 25;
// The icon's flight before it sinks in: 0.5 s to the middle, 0.3 s at rest and 0.6 s for the jump.
// The counter starts to rise then, so the three have to add up to this.
constexpr float kReachesCounter = 1.4f;
constexpr float kSinksIn = 0.3f;
constexpr float kMoveGap = 0.06f;

void showGiftFlash(Node* board, const char* sparkles, Vec2 point) {
    board->add(removeAfter(1.5f, Particles::create(sparkles)), BoardZ::kEffect, point);
    auto* flash = board->add(Sprite::create("lizi/r.png"), BoardZ::kEffect, point);
    flash->setOpacity(200);
    flash->run(ease(
        Ease::in(1.5f),
        sequence(scaleTo(0.2f, 3.5f), together(scaleTo(0.3f, 0), fadeOut(0.3f)), removeSelf())));
}

}  // namespace

void GameKernel::flyInMoves(int count, const std::string& icon, float start) {
    AudioUtils::playSound("music/add5move.mp3");
    Sprite* banner = Sprite::create("game/add5fly.png");
    const float margin = banner->size().width / 2;
    // Half the banner's width left of the edge, so it starts out of sight.
    const Vec2 entrance{-margin, kFlightHeight};
    add(banner, kBannerZ, entrance)
        ->run(sequence(delay(start), moveTo(1, {m_visSize.width + margin, kFlightHeight}),
                       removeSelf()));

    auto* flyer = add(Sprite::create(icon), kIconZ, entrance);
    flyer->setScale(1.25f);
    flyer->run(sequence(delay(start), moveTo(0.5f, {m_visSize.width / 2, kFlightHeight}),
                        delay(0.3f),
                        together(scaleTo(0.6f, 0.6f), jumpTo(0.6f, movesCounterPoint(), 200)),
                        together(scaleTo(kSinksIn, 0), fadeOut(kSinksIn)), removeSelf()));

    // Three moves count up at 1.46, 1.52 and 1.58 s after the start, five end at 1.7 s. That is
    // when the callers resume play, so a higher count would need a longer kSinksIn or a shorter
    // kMoveGap.
    for (int move = 1; move <= count; ++move)
        turnStep(start + kReachesCounter + kMoveGap * move, [this] { setMove(++m_moves); });
}

void GameKernel::add3Step() {
    // No input until resumePlay, so that the player can't move while the counter is still rising.
    m_inputOn = false;
    flyInMoves(3, kExtraMovesPicture, 0);
    after(kReachesCounter, [this] { m_mascot->play(Mascot::kIdle, Play::Loop); });
    turnStep(kReachesCounter + kSinksIn, [this] { resumePlay(); });
}

void GameKernel::add5Step() {
    m_inputOn = false;
    flyInMoves(5, "play/add5move.png", 0);
    after(kReachesCounter, [this] { m_mascot->queue(Mascot::kIdle, Play::Loop); });
    turnStep(kReachesCounter + kSinksIn, [this] { resumePlay(); });
    // Buying the pack doesn't add to m_continues itself, so the bomb comes only if two or more
    // continues were taken by coins or video before.
    if (m_continues > 1) dropColourBomb();
}

// A comet brings it from above the screen.
void GameKernel::dropColourBomb() {
    constexpr float kSetsOut = 0.35f;
    constexpr float kFalls = 0.4f;
    // Covered pieces may be chosen here, while rewardGift leaves them out.
    Cells targets = cellsWhere([this](Cell cell) { return isUnclaimed(cell); });
    if (targets.empty()) return;
    const Cell cell = takeRandom(targets);
    // Raising the piece claims it: isUnclaimed refuses raised pieces, so another gift can't choose
    // the same one in the 0.75 s before the comet lands.
    m_boxes[cell]->setZ(BoardZ::kRaised);

    after(kSetsOut, [this, cell] {
        add(Particles::create("lizi/FX_Hero_Comet2.plist"), BoardZ::kEffect,
            m_visSize.at(0.5f, 1) + Vec2(0, 80))
            ->run(sequence(moveTo(kFalls, screenPoint(cell)), delay(0.3f), removeSelf()));
    });
    // Timed to the comet's arrival: it sets out at 0.35 s and falls for 0.4 s.
    turnStep(kSetsOut + kFalls, [this, cell] {
        m_boxes[cell]->setSpecial(Special::ColourBomb);
        showGiftFlash(this, "lizi/change2.plist", screenPoint(cell));
    });
}

void GameKernel::rewardGift(int kind) {
    Cells targets = unclaimedPieces();
    // Any other kind of gift does nothing here, and neither does a board without a free plain
    // piece.
    if (kind != kColourBombGift || targets.empty()) return;
    const Cell cell = takeRandom(targets);
    // The piece changes at once, so unlike in dropColourBomb it needs no claim.
    m_boxes[cell]->setSpecial(Special::ColourBomb);
    showGiftFlash(this, "lizi/change.plist", screenPoint(cell));
}

bool GameKernel::isUnclaimed(Cell cell) const {
    const BaseBox* piece = m_boxes[cell];
    // An empty cell gives false, so whoever picks from these cells may use the piece without a
    // null check.
    return !isMarked(cell) && piece && piece->isPlainColour() && piece->z() != BoardZ::kRaised;
}

GameKernel::Cells GameKernel::unclaimedPieces() const {
    return cellsWhere([this](Cell cell) { return isUnclaimed(cell) && !isCovered(cell); });
}
