// The colour bomb sends a beam to every piece of one colour, and either clears them or turns them
// into specials that then fire one by one.
#include <cmath>
#include <glm/trigonometric.hpp>

#include "Classes/game/GameKernel.h"
#include "Classes/game/SpecialRules.h"
#include "Classes/utils/AudioUtils.h"
#include "Classes/utils/Motions.h"
#include "Classes/utils/SpinAnimation.h"

namespace {

constexpr const char* kDimName = "color_layer";
constexpr int kDimZ = 20;
constexpr int kAboveDimZ = 21;
constexpr float kBeamLength = 280;  // of its picture
constexpr float kBeamTravel = 0.3f;
constexpr float kBeamGap = 0.06f;
constexpr float kConversionStart = 0.8f;
constexpr float kConversionGap = 0.03f;

// When the beam to the nth target, from 1, sets out.
float beamStart(int nth) {
    return 0.1f + kBeamGap * nth;
}

// Each swing is undone by the next, so the piece ends at its old angle. With 0.06 seconds a swing,
// the whole lasts 1.2 seconds.
Action rock(float degrees, float seconds) {
    return repeat(10, sequence(rotateBy(seconds, degrees), rotateBy(seconds, -degrees)));
}

}  // namespace

// How the two conversions differ. The times are in seconds from the call of convertColour;
// `cagesBreakAt` and `firesAt` are base values, to which it adds 0.03 for each target. `lingers`
// is how long the whirl and the dimming outlast the last conversion.
struct GameKernel::Conversion {
    bool toBombs;  // otherwise to lines
    float cagesBreakAt;
    float firesAt;
    float lingers;
    int spotlightZ;
};

float GameKernel::matchColor(Cell bomb, int type, int kind) {
    const bool spreadsGrass = m_grass[bomb];
    m_status[bomb] = Status::Clear;
    markObstacle(bomb);
    if (m_boxes[bomb] && !m_cages[bomb]) m_boxes[bomb]->setVisible(false);

    int count = 0;
    for (Cell target : cellsByRow()) {
        if (!checkSame(target, type, kind) || isMarked(target)) continue;
        const int nth = ++count;
        turnStep(beamStart(nth), [=, this] {
            if (spreadsGrass) setGrassBg(target);
            sendBeam(bomb, target);
        });
        turnStep(beamStart(nth) + kBeamTravel, [=, this] {
            // The mark is set when the beam lands and not in the loop, so a pass that runs before
            // then leaves the target on the board. The returned time reaches past the last
            // landing.
            markAvail(target);
            markObstacle(target);
            // Later targets sparkle for less time, the tenth for 0.7 seconds; from the 34th on,
            // the limit of 0 takes over.
            BaseBox* piece = spotlight(target, kAboveDimZ, std::max(0.0f, 1 - 0.03f * nth));
            if (piece) piece->run(rock(8, 0.06f));
            // A waiting bomb takes no hit, and would keep the size.
            if (piece && isMarked(target)) piece->run(scaleTo(0.05f, 1.1f));
        });
    }

    constexpr float kLingers = 0.8f;
    const float allHit = beamStart(count) + kBeamTravel;
    showColourEffect(bomb, allHit, kLingers);
    return allHit + kLingers;
}

void GameKernel::markColorAndCol(Cell bomb, int type) {
    convertColour(
        bomb, type,
        {.toBombs = false, .cagesBreakAt = 0.8f, .firesAt = 1.6f, .lingers = 1, .spotlightZ = 21});
}

void GameKernel::markColorAndArea(Cell bomb, int type) {
    convertColour(bomb, type,
                  {.toBombs = true,
                   .cagesBreakAt = 0.6f,
                   .firesAt = 1.4f,
                   .lingers = 0.8f,
                   .spotlightZ = 22});
}

// Each target goes through three steps: its beam leaves, lands, and then the piece changes. The
// fifth has its beam leave at 0.4 seconds and land at 0.7, and changes at 0.8 + 0.15 = 0.95.
void GameKernel::convertColour(Cell bomb, int type, const Conversion& conversion) {
    const bool spreadsGrass = conversion.toBombs && m_grass[bomb];
    m_status[bomb] = Status::Clear;
    BaseBox* spent = m_boxes[bomb];
    spent->special = Special::None;
    // The tag makes clearPiece skip the credit for this bomb and take it off after a plain delay.
    spent->setTag(kSpentTag);
    spent->run(sequence(scaleTo(0.2f, 1.15f), scaleTo(0.2f, 0)));

    int count = 0;
    for (Cell target : cellsFromTop()) {
        if (!checkSame(target, type, 0)) continue;
        const int nth = ++count;
        if (spreadsGrass) setGrassBg(target);
        after(beamStart(nth), [=, this] { sendBeam(bomb, target); });
        turnStep(beamStart(nth) + kBeamTravel, [=, this] {
            BaseBox* piece = spotlight(target, conversion.spotlightZ, 1);
            if (piece) piece->run(rock(5, 0.05f));
            if (piece && !conversion.toBombs) piece->run(scaleTo(0.05f, 1.1f));
        });
        const float start = m_cages[target] ? conversion.cagesBreakAt : kConversionStart;
        // randomLine runs once for each target, so the lines made from one bomb can point
        // different ways.
        turnStep(start + kConversionGap * nth,
                 [=, this] { convert(target, conversion.toBombs ? Special::Bomb : randomLine()); });
    }

    const float spread = kConversionGap * count;
    showColourEffect(bomb, kConversionStart + spread, conversion.lingers);
    // The number of targets delays the last conversion and the firing alike, so the gap between
    // them stays the same: 0.8 seconds for lines and 0.6 for bombs.
    turnStep(conversion.firesAt + spread, [this] { fireConverted(); });
}

// A cage takes the hit in place of its piece.
void GameKernel::convert(Cell target, Special special) {
    if (m_cages[target]) {
        // clearCage ignores a cell that isn't marked, hence the mark. It sets the cell back to
        // `Idle` afterwards, so the piece inside survives and stays unconverted.
        m_status[target] = Status::Clear;
        clearCage(target);
    } else if (BaseBox* piece = m_boxes[target]) {
        piece->converted = true;
        piece->setSpecial(special);
        if (piece->isBomb()) piece->willBomb();
    }
}

// Each gets a pass of its own, and the last pass brings the refill.
void GameKernel::fireConverted() {
    Cells cells;
    std::ranges::copy_if(cellsFromTop(), std::back_inserter(cells),
                         [this](Cell cell) { return m_boxes[cell] && m_boxes[cell]->converted; });
    // With nothing converted, as when every target was caged, this pass alone brings the refill,
    // and the loop below has nothing to do.
    if (cells.empty()) doClear(true);

    int nth = 0;
    for (Cell cell : cells) {
        // Three cells fire at 0.03, 0.06 and 0.09 seconds, and only the third asks for the refill.
        // An earlier blast may have emptied a cell by its turn; clearPiece then drops the mark.
        turnStep(kConversionGap * ++nth, [this, cell, isLast = cell == cells.back()] {
            m_status[cell] = Status::Clear;
            doClear(isLast);
        });
    }
}

// The bomb whirls over the dimmed board for `seconds`, and then winds down.
void GameKernel::showColourEffect(Cell bomb, float seconds, float lingers) {
    // Looked up before the new layer is added, or it would find itself. A second effect adds a
    // transparent layer, so the board doesn't darken twice.
    const bool dimmedAlready = m_pieceClip->find(kDimName) != nullptr;
    auto* dim = ColorLayer::create(kBlack.withAlpha(dimmedAlready ? 0 : 150));
    dim->setName(kDimName);
    dim->setScale(2);
    m_pieceClip->add(removeAfter(seconds + lingers, dim), kDimZ);

    auto* whirl = SpinAnimation::create("color", "animation1", Play::Loop);
    m_boardNode->add(removeAfter(seconds + lingers, whirl), kAboveDimZ, getPoint(bomb));
    whirl->after(seconds, [whirl] {
        whirl->setMix("shake", "done", 0.1f);
        whirl->queue("done", Play::Once);
    });
    AudioUtils::playSound("music/butterfly.mp3");
}

void GameKernel::sendBeam(Cell from, Cell to) {
    const Vec2 way = getPoint(to) - getPoint(from);
    auto* beam = m_boardNode->add(Sprite::create("game/colorline.png"), kDimZ, getPoint(from));
    beam->setAnchor({0.5f, 0.02f});
    // The arguments are x before y because the beam's picture stands upright: a target straight
    // above gives 0 degrees, and one to the right gives 90.
    beam->setRotation(glm::degrees(std::atan2(way.x, way.y)));
    beam->setBlend(Blend::Additive);
    beam->setOpacity(0);
    beam->setScale(1, 0);
    // Fading in and growing together take exactly `kBeamTravel`, the moment at which the callers
    // treat the target as hit. A distance of 140 stretches the beam to half its picture's length.
    beam->run(sequence(fadeIn(0.05f), scaleTo(kBeamTravel - 0.05f, 1, length(way) / kBeamLength),
                       delay(0.8f), fadeOut(0.2f), removeSelf()));
}

// Lifts what a beam has hit above the dimming. Answers the piece, unless a cage holds it.
BaseBox* GameKernel::spotlight(Cell target, int z, float seconds) {
    auto* sparks = SpinAnimation::create("color_zhong", "animation", Play::Loop);
    m_boardNode->add(removeAfter(seconds, sparks), z, getPoint(target));
    if (Cage* cage = m_cages[target]) {
        cage->setZ(kAboveDimZ);
        return nullptr;
    }
    if (m_boxes[target]) m_boxes[target]->setZ(kAboveDimZ);
    return m_boxes[target];
}
