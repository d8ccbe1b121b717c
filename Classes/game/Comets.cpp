// The reward of a square or a hatched egg: a comet that turns a random plain piece into a special.
#include "Classes/game/BoardEffects.h"
#include "Classes/game/GameKernel.h"
#include "Classes/game/SpecialRules.h"
#include "Classes/utils/AudioUtils.h"

namespace {

constexpr int kCometZ = 100;
// An egg's comet makes a horizontal line below the first mark, a vertical one below the second,
// and a bomb from there on, out of a hundred.
constexpr int kEggHorizontalBelow = 40;
constexpr int kEggVerticalBelow = 80;

Special eggSpecial() {
    const int draw = randomBelow(100);
    if (draw < kEggHorizontalBelow) return Special::Horizontal;
    return draw < kEggVerticalBelow ? Special::Vertical : Special::Bomb;
}

}  // namespace

void GameKernel::buildSquare(Cell cell, int type) {
    const Special special = randomLine();
    Cells targets = cometTargets();
    const auto otherColour = [&](Cell target) { return m_boxes[target]->type != type; };
    if (!std::ranges::all_of(targets, otherColour)) std::erase_if(targets, otherColour);
    sendComet(cell, std::move(targets), special, false);
}

void GameKernel::buildSquare2(Cell cell) {
    const Special special = eggSpecial();
    sendComet(cell, cometTargets(), special, true);
}

GameKernel::Cells GameKernel::cometTargets() const {
    return cellsWhere([this](Cell cell) {
        return !isMarked(cell) && isFree(cell) && m_boxes[cell]->isPlainColour();
    });
}

void GameKernel::sendComet(Cell from, Cells targets, Special special, bool fromEgg) {
    if (targets.empty()) return;
    const Cell target = takeRandom(targets);

    constexpr Vec2 kBend{50, 50};
    const Vec2 sum = getPoint(from) + getPoint(target);
    auto* comet = Particles::create(kCometTrail);
    m_boardNode->add(comet, kCometZ, getPoint(from))->setName("fly_sp");
    comet->run(
        sequence(bezierTo(0.3f, sum / 2.0f + kBend, sum * (2.0f / 3) - kBend, getPoint(target)),
                 fadeOut(fromEgg ? 0.1f : 0.05f), removeSelf()));

    turnStep(0.35f, [=, this] {
        BaseBox* piece = m_boxes[target];
        if (!piece || !piece->isColour()) return;
        AudioUtils::playSound("music/build.mp3");
        piece->setSpecial(special);
        if (fromEgg) showFlash(target);
    });
}

void GameKernel::showFlash(Cell cell) {
    auto* flash = place(Sprite::create("lizi/r.png"), kCometZ, cell);
    flash->setOpacity(220);
    flash->run(ease(
        Ease::in(1.2f),
        sequence(scaleTo(0.2f, 2), together(scaleTo(0.2f, 0.2f), fadeOut(0.2f)), removeSelf())));
}
