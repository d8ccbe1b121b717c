/*
 * Builds the board's pieces, draws them and animates them. The codes decide the look:
 * pictureOfCodes() turns them into a file name, while bombs and colour bombs hide m_picture and
 * show a named skeleton beside it. Falls run on the node itself and squashes such as jump() on
 * m_picture, so the two can overlap. Once steps is filled, move() turns it into a single timed
 * action, and land() clears `moving` when the fall is over.
 */
#include "Classes/game/BaseBox.h"

#include <numeric>
#include <span>

#include "Classes/game/BoardEffects.h"
#include "Classes/game/GameKernel.h"
#include "Classes/utils/AudioUtils.h"
#include "engine/scene/MaskedSprite.h"

namespace {

constexpr float kPictureScale = 0.98f;
constexpr int kWeightOff = 1000;  // a weight from here on counts as 0
constexpr float kStepSeconds = 0.06f;
constexpr float kFallSpeedUp = 0.9f;
constexpr float kLandingMargin = 0.05f;
constexpr const char* kBombName = "boom";
constexpr const char* kColourBombName = "qiu";

int weightOf(int entry) {
    return entry < 0 || entry >= kWeightOff ? 0 : entry;
}

// A type from 1 to `lastType` by the level's weights; `lastType` when all of them are 0.
int drawType(int lastType) {
    std::array<int, kWeightCount> weights;
    std::ranges::transform(GameKernel::ProbType, weights.begin(), weightOf);
    // The last entry packs two numbers: 230 means a weight of 30 here and, in createRandomBox, a
    // biscuit of level 2.
    weights.back() %= 100;
    // With weights 20, 30 and 50 and a lastType of 3, a draw of 25 drops to 5 after type 1 and to
    // -25 after type 2, so type 2 is returned. The last type needs no test, as it takes whatever
    // is left.
    int drawn = randomBelow(std::accumulate(weights.begin(), weights.begin() + lastType, 0));
    for (int type = 1; type < lastType; ++type)
        if ((drawn -= weights[type - 1]) < 0) return type;
    return lastType;
}

Action cellsBy(float seconds, Cell step) {
    return moveBy(seconds, Vec2(step.col, step.row) * kCellSize);
}

// A new piece is transparent until its first drop.
Action drop(float seconds, int cells) {
    return together(fadeIn(0.05f), scaleTo(0.05f, 1), cellsBy(seconds, kDown * cells));
}

// Through a portal or across a gap: out by the bottom of one cell, in by the top of the other.
Action leap(Cell step) {
    constexpr float half = kStepSeconds / 2;
    // One cell down, the step plus two up, and one down again add up to exactly the step. The
    // middle part takes no time and falls where the piece is invisible.
    return sequence(together(fadeOut(half), cellsBy(half, kDown)), cellsBy(0, step + kUp * 2),
                    together(fadeIn(half), cellsBy(half, kDown)));
}

// Neighbouring steps straight down merge into one drop; a diagonal step down slides, and whatever
// else is in the path leaps.
Action fallAlong(std::span<const Cell> path) {
    std::vector<Action> moves;
    for (auto step = path.begin(); step != path.end();) {
        if (*step != kDown) {
            const bool slides = step->row == -1 && std::abs(step->col) == 1;
            moves.push_back(slides ? cellsBy(kStepSeconds, *step) : leap(*step));
            ++step;
            continue;
        }
        int cells = 0;
        float seconds = 0;
        // Each further cell takes 0.9 of the time of the one before: three cells last 0.06 + 0.054
        // + 0.0486, about 0.163 seconds.
        for (float each = kStepSeconds; step != path.end() && *step == kDown; ++step, ++cells) {
            seconds += each;
            each *= kFallSpeedUp;
        }
        moves.push_back(drop(seconds, cells));
    }
    return ease(Ease::in(0.6f), sequence(std::move(moves)));
}

// Rides on the tip of a bomb's fuse. It asks for the pose only when it is drawn.
class FuseSpark : public Particles {
public:
    explicit FuseSpark(const Skeleton* bomb) : Particles("ani/boom/huohua_1.plist"), m_bomb(bomb) {}

    Transform toParent() const override {
        return placement(m_bomb->bonePosition("line") + Vec2(-5, 4), 0, {0.5f, 0.5f});
    }

private:
    // Not owned. showBomb() makes the spark a child of this same skeleton.
    const Skeleton* m_bomb;
};

}  // namespace

// An obstacle's file name ends in its level, and a new piece starts at level 1.
BaseBox::BaseBox(int type, Cell cell)
    : BaseBox(type, cell, 0,
              format(type >= PieceType::kBox ? "box/box%d1.png" : "box/box%d.png", type)) {}

BaseBox::BaseBox(int type, Cell cell, int kind, const std::string& picture)
    : cell(cell), type(type), kind(kind) {
    // Lets the fades in drop() and leap(), which run on the node, reach the picture.
    setCascadeOpacity(true);
    // Anchored at its bottom centre, half a cell below the middle, so that squashing keeps the
    // foot of the picture in place.
    m_picture = add(Sprite::create(picture), 0, {0, -kCellSize / 2});
    m_picture->setAnchor({0.5f, 0});
    m_picture->setScale(kPictureScale);
    m_picture->setCascadeOpacity(true);
}

BaseBox* BaseBox::createRandomBox(Cell cell) {
    const int type = drawType(PieceType::kBox);
    if (type != PieceType::kBox) return create(type, cell);
    // A last entry below 100 divides to 0 and is raised to level 1.
    return createBiscuit(std::clamp(weightOf(GameKernel::ProbType.back()) / 100, 1, 3), cell);
}

BaseBox* BaseBox::createBiscuit(int level, Cell cell) {
    BaseBox* biscuit = create(PieceType::kBox, cell);
    biscuit->level = level;
    biscuit->setLevel();
    return biscuit;
}

Rect BaseBox::getBoxRect() const {
    return squareAround(*this);
}

void BaseBox::setLevel() {
    if (isBoxObstacle()) m_picture->setPicture(format("box/box%d%d.png", type, level));
}

void BaseBox::click() {
    run(sequence(scaleTo(0.1f, 1.1f), scaleTo(0.1f, 1)));
}

std::string BaseBox::pictureOfCodes() const {
    // Tested first, so a sugared piece shows its sugar picture whatever its special is.
    if (sugared) return format("box/sugar_%d.png", type);
    if (special == Special::Horizontal) return format("box/box_heng%d.png", type);
    if (special == Special::Vertical) return format("box/box_shu%d.png", type);
    return format("box/box%d.png", type);
}

void BaseBox::setSpecial(Special made) {
    m_picture->removeChildren();
    special = made;
    if (isPlain()) return;

    // A special built on a bomb that has just gone off is a fresh one.
    armed = false;
    sugared = false;
    // Without this, a bomb made on top of a bomb would show two skeletons.
    removeChild(kBombName);
    // Ends the endless pulse that willBomb() may have started on the picture.
    m_picture->stopActions();
    if (isColour()) m_picture->setPicture(pictureOfCodes());
    // Only line specials are drawn by the picture; the two bombs bring a skeleton of their own.
    m_picture->setVisible(isLine());
    if (isBomb()) showBomb();
    if (isColourBomb()) showColourBomb();
    m_picture->run(
        sequence(scaleTo(0.2f, 1.3f), scaleTo(0.2f, 0.9f, 1.1f), scaleTo(0.2f, kPictureScale)));
}

void BaseBox::showBomb() {
    // The skeleton has its animations by colour, so other types get none.
    if (!isColour()) return;
    Skeleton* bomb = add(SpinAnimation::create("boom", format("animation%d", type), Play::Loop),
                         BoardZ::kEffect);
    bomb->setName(kBombName);
    bomb->run(sequence(scaleTo(0.3f, 1.5f), scaleTo(0.2f, 0.85f, 1.2f), scaleTo(0.2f, 0.9f)));
    bomb->add(make<FuseSpark>(bomb), BoardZ::kEffect);
}

void BaseBox::showColourBomb() {
    // Overwrites the colour that the piece had, which is not kept anywhere.
    type = PieceType::kColourBomb;
    setZ(BoardZ::kColourBomb);
    AudioUtils::playSound("music/game_rainbow_create1.mp3");
    Skeleton* ball = add(SpinAnimation::create("color", "animation2", Play::Once), 0, {0, -3});
    ball->setName(kColourBombName);
    ball->queue("animation3", Play::Loop);
}

void BaseBox::setType(int newType, bool showPicture) {
    Skeleton* bomb = find<Skeleton>(kBombName);
    // A bomb's picture stays hidden because its skeleton shows the colour. With no bomb there, a
    // hidden picture is brought back.
    if (!bomb && !m_picture->isVisible()) {
        m_picture->setVisible(true);
        m_picture->setScale(1.5f);
    }
    type = newType;
    if (!showPicture) return;

    if (bomb) bomb->play(format("animation%d", type), Play::Loop);
    m_picture->setPicture(pictureOfCodes());
    m_picture->run(sequence(scaleTo(0.2f, 1.15f, 0.9f), scaleTo(0.2f, 0.9f, 1.15f),
                            scaleTo(0.2f, kPictureScale)));
}

int BaseBox::getRandomType() {
    return type = drawType(PieceType::kLastColour);
}

void BaseBox::setSugar() {
    if (!isColour()) return;
    sugared = true;
    m_picture->setPicture(pictureOfCodes());
    jump();
}

void BaseBox::willBomb() {
    armed = true;
    // Line specials have no skeleton, so their picture pulses instead. The pulse has no end of its
    // own.
    Node* figure = find(isColourBomb() ? kColourBombName : kBombName);
    (figure ? figure : m_picture)
        ->run(forever(sequence(scaleTo(0.2f, 1.2f), scaleTo(0.2f, 1.05f), scaleTo(0.3f, 1.2f),
                               scaleTo(0.2f, 1.05f), delay(0.5f))));
}

float BaseBox::move() {
    if (steps.empty()) return 0;
    moving = true;
    // Leading waits become one delay. Two waits and three cells down give 0.12 + 0.163 seconds,
    // and the margin brings the result to about 0.33.
    const auto firstMove = std::ranges::find_if(steps, [](Cell step) { return step != Cell{}; });
    const float wait = kStepSeconds * static_cast<float>(firstMove - steps.begin());
    Action fall = fallAlong({firstMove, steps.end()});
    // Read before the fall is moved into the sequence below, which leaves nothing to ask.
    const float seconds = wait + fall.duration();
    // Safe for the fall only because fallAlong() has already turned the steps into actions.
    steps.clear();
    // The landing is reported before the bounce, whose offsets of -8, 12 and -4 cancel out and
    // leave the piece at its cell.
    run(sequence(delay(wait), std::move(fall), call([this] { land(); }), moveBy(0.05f, {0, -8}),
                 moveBy(0.07f, {0, 12}), moveBy(0.07f, {0, -4})));
    // The bounce lasts 0.19 seconds and the margin 0.05, so a caller that waits this long goes on
    // while the piece still bounces.
    return seconds + kLandingMargin;
}

void BaseBox::land() {
    moving = false;
    AudioUtils::playLandingSound();
}

void BaseBox::standAt(Vec2 point) {
    // Has to come first, or a running fall would keep shifting the piece. It also drops the
    // pending call of land(), which is why `moving` is cleared by hand.
    stopActions();
    moving = false;
    setPosition(point);
    setScale(1);
    setRotation(0);
    setOpacity(255);
}

void BaseBox::jump() {
    m_picture->run(sequence(scaleTo(0.15f, 1.2f, 0.8f), scaleTo(0.15f, 0.9f, 1.1f),
                            scaleTo(0.1f, kPictureScale)));
}

// A transparent light in the piece's own outline; null for a piece without a picture.
Node* BaseBox::addGlow() {
    // A jelly, for one, is built with an empty picture name.
    if (m_picture->pictureName().empty()) return nullptr;
    auto* glow = add(MaskedSprite::create("grade/guang_4.png", m_picture->pictureName(), 0.9f));
    glow->setName("guang");
    glow->setBlend(Blend::Additive);
    glow->setOpacity(0);
    return glow;
}

// Each shine is a node of its own that removes itself, unlike the glow of light(), which is kept
// and reused.
void BaseBox::guangxiao() {
    if (Node* shine = addGlow())
        shine->run(sequence(fadeTo(0.3f, 130), delay(0.6f), fadeOut(0.3f), removeSelf()));
}

void BaseBox::light() {
    if (!m_glow) m_glow = addGlow();
    if (m_glow) m_glow->run(sequence(fadeTo(0.1f, 150), delay(0.2f), fadeOut(0.1f)));
}

SugarBox::SugarBox(int kind, Cell cell)
    : BaseBox(PieceType::kTreat, cell, kind,
              kind == TreatKind::kSugarBox ? "box/sugar_box.png" : "box/popcorn.png") {
    if (kind != TreatKind::kSugarBox) return;
    constexpr float tilt = -3.63f;
    const auto sway = [](float seconds, float degrees, float scaleX, float scaleY) {
        return together(rotateTo(seconds, degrees), scaleTo(seconds, scaleX, scaleY));
    };
    // The box sways about its middle, so the anchor moves there and the offset to the foot of the
    // cell goes.
    m_picture->setAnchor(kMiddle);
    m_picture->setPosition(0, 0);
    m_picture->setRotation(tilt);
    // The last sway ends at the starting tilt, so the loop repeats without a jerk in the angle.
    m_picture->run(forever(sequence(sway(2.0f / 3, 3.89f, 0.89f, 0.85f), sway(0.5f, tilt, 1, 1),
                                    sway(0.5f, 4.12f, 0.87f, 0.84f), sway(2.0f / 3, tilt, 1, 1))));
}

NutBox::NutBox(int kind, Cell cell)
    : BaseBox(PieceType::kBox, cell, kind, kind == BoxKind::kEgg ? "box/dan1.png" : "") {
    level = 3;
    if (kind == BoxKind::kEgg) {
        m_picture->setPosition(0, -41);
        return;
    }
    // A jelly's picture is empty and serves only to carry the skeleton.
    m_picture->setPosition(0, 0);
    Skeleton* jelly = m_picture->add(armatures::create("jelly"), BoardZ::kEffect, {-3, -12});
    // Neighbours wobble out of step.
    const float lag = 0.2f * static_cast<float>((cell.col * 3 + cell.row * 5) % 8);
    // Column 2, row 1 gives 11 % 8 = 3 and starts after 0.6 seconds; the cell to its right gives 6
    // and starts after 1.2.
    jelly->after(lag, [jelly] { jelly->playFirst(Play::Loop); });
}

void NutBox::setLevel() {
    if (kind != BoxKind::kEgg || level < 0) return;
    // Level 3 shows dan1, level 1 shows dan3 and level 0 shows dan4; the maximum keeps levels
    // above 3 at dan1.
    m_picture->setPicture(format("box/dan%d.png", std::max(1, 4 - level)));
    m_picture->run(sequence(together(rotateTo(0.12f, -4), scaleTo(0.12f, 1.06f)),
                            repeat(2, sequence(rotateTo(0.12f, 5), rotateTo(0.12f, -4))),
                            together(rotateTo(0.12f, 0), scaleTo(0.1f, 1))));
    // Only level 0 goes on to the endless pulse, and levels below 0 have returned above, so a
    // further hit adds no second overlay.
    if (level > 0) return;

    Sprite* aboutToHatch = m_picture->add(Sprite::create("box/box_zha.png"), 100, {33, 39});
    aboutToHatch->run(forever(sequence(fadeTo(0.5f, 100), fadeTo(0.5f, 230))));
    m_picture->run(forever(sequence(together(fadeTo(0.5f, 220), scaleTo(0.5f, 1.05f)),
                                    together(fadeTo(0.5f, 255), scaleTo(0.5f, 1)))));
}
