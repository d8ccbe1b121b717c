/*
 * Draws obstacles and animates them as they are hit, charged, grown or collected, with level
 * serving both as state and as a number in picture and animation names. init chooses by family
 * between a picture and a skeleton, and the later methods work on the parts it made, so each suits
 * only certain families. For bottles, popcorn and sugar bottles, readying raises level and adds a
 * named glitter, and stepCharge then moves level on and removes the glitter. BigObstacle has its
 * own init and goes through its stages in collect.
 */
#include "Classes/game/Obstacle.h"

#include "Classes/game/BoardEffects.h"
#include "engine/scene/MaskedSprite.h"

namespace {

constexpr const char* kChargeEffectName = "popcorn_lizi";
constexpr int kFullLevel = 3;

// Ends at scale 1 wherever it starts, so it suits nodes that rest at 1. A bottled piece rests at
// 0.75 and uses growInBottle.
Action squash(float recoverSeconds) {
    return sequence(scaleTo(0.2f, 1.14f, 0.8f), scaleTo(0.2f, 0.9f, 1.15f),
                    scaleTo(recoverSeconds, 1));
}

Action gentleSquash(float recoverSeconds) {
    return sequence(scaleTo(0.2f, 1.05f, 0.95f), scaleTo(0.2f, 0.98f, 1.02f),
                    scaleTo(recoverSeconds, 1));
}

Action growInBottle() {
    return ease(Ease::elasticOut(), scaleTo(0.5f, 0.75f));
}

Sprite* additive(const std::string& picture, int opacity) {
    Sprite* sprite = Sprite::create(picture);
    sprite->setBlend(Blend::Additive);
    sprite->setOpacity(opacity);
    return sprite;
}

}  // namespace

Obstacle::Obstacle(int type, int level, ObstacleClass family)
    : level(level), type(type), family(family) {}

bool Obstacle::init() {
    setCascadeOpacity(true);
    switch (family) {
        case ObstacleClass::Plain: initPlain(); break;
        case ObstacleClass::Produce: initProduce(); break;
        case ObstacleClass::Popcorn: standPicture(format("box/popcorn_%d.png", level), -40); break;
        case ObstacleClass::Bottle: initBottle(); break;
        case ObstacleClass::GiftBox: showPicture(format("box/obstacle_3%d.png", level)); break;
        case ObstacleClass::Big: break;
        case ObstacleClass::SugarBottle:
            standPicture(format("box/sugar_bottle_%d.png", level), -45);
            break;
        case ObstacleClass::Car:
            showSkeleton("banbanji", level > 0 ? format("bang%d", level) : "kong", Play::Once);
            m_skeleton->setPosition(0, -25);
            m_skeleton->setMix(format("bang%d", kFullLevel), "kong", 0.2f);
            break;
        case ObstacleClass::GrassBox:
            standPicture(format("box/grass_box_%d.png", level), -38);
            break;
    }
    return true;
}

// The sprite is made once and then only changes its picture, so the anchor and position from
// standPicture last through later levels.
void Obstacle::showPicture(const std::string& name) {
    if (!m_picture) m_picture = add(Sprite::create());
    m_picture->setPicture(name);
}

void Obstacle::standPicture(const std::string& name, float baseline) {
    showPicture(name);
    m_picture->setAnchor({0.5f, 0});
    m_picture->setPosition(0, baseline);
}

// Each call adds another skeleton and points m_skeleton at it, so call it once per obstacle.
void Obstacle::showSkeleton(const std::string& name, const std::string& animation, Play mode) {
    m_skeleton = add(SpinAnimation::create(name, animation, mode));
}

void Obstacle::initPlain() {
    if (type == ObstacleType::kCloud)
        showSkeleton("yunzhongzi", level > 0 ? "yun" : "zhongzi", Play::Loop);
    else if (type == ObstacleType::kBlueberry)
        standPicture(format("box/obstacle_1%d.png", level), -42);
    else
        showPicture(format("box/obstacle_%d%d.png", type, level));

    // The shine starts invisible and repeats every 8.3 seconds: 7 of waiting, 0.5 fading in, 0.3
    // held and 0.5 fading out.
    if (type == ObstacleType::kDoughnut)
        add(additive("box/obstacle_21.png", 0), 1)
            ->run(forever(sequence(delay(7), fadeTo(0.5f, 160), delay(0.3f), fadeOut(0.5f))));
}

void Obstacle::initProduce() {
    // Other produce gets no skeleton, and collectLuobo tells the two apart by that.
    if (type != ObstacleType::kCarrot) return standPicture("box/milk.png", -39);
    showSkeleton("kala", format("kala_%d", level), Play::Loop);
    m_skeleton->setMix("kala_1", "kala_2_ani", 0.2f);
    m_skeleton->setMix("kala_2_ani", "kala_2", 0.2f);
    m_skeleton->setMix("kala_3_ani", "kala_3", 0.2f);
    m_skeleton->setMix("kala_3", "kala_1", 0.2f);
}

void Obstacle::initBottle() {
    // A jam bottle leaves m_bottledPiece null, which is how readying and doBottle recognise it.
    if (type == ObstacleType::kJamBottle)
        return standPicture(format("box/bottle_%d1.png", type), -34);
    add(Sprite::create("grade/dizuo_1.png"), 0, {0, -34});
    m_bottledPiece = add(Sprite::create(format("box/box%d.png", type)));
    m_bottledPiece->setScale(0.01f);
    m_bottledPiece->run(growInBottle());
    showSkeleton("boliqiu", "boliqiu_1", Play::Loop);
}

void Obstacle::click() {
    run(sequence(scaleTo(0.1f, 1.1f), scaleTo(0.1f, 1)));
}

// Only redraws, so level has to be changed beforehand. A cloud has no picture and returns at once;
// a blueberry below level 1 keeps its last picture.
void Obstacle::setLevel() {
    if (!m_picture) return;
    if (type != ObstacleType::kBlueberry) {
        showPicture(format("box/obstacle_%d%d.png", type, level));
        if (type == ObstacleType::kChocolate) guangxiao2();
    } else if (level >= 1) {
        showPicture(format("box/obstacle_1%d.png", level));
        m_picture->run(sequence(rotateTo(0.12f, -6), rotateTo(0.12f, 3), rotateTo(0.12f, -3),
                                rotateTo(0.12f, 0)));
        add(Particles::once("lizi/lanmeilizi.plist"), BoardZ::kEffect, m_picture->position());
    }
}

void Obstacle::guangxiao2() {
    constexpr float kScale = 1.1f;
    auto* flash = add(MaskedSprite::create("grade/bai.png", "box/gift_box1.png", 1 / kScale));
    flash->setBlend(Blend::Additive);
    flash->setOpacity(50);
    flash->setScale(kScale);
    // The flash removes itself after half a second, so repeated calls don't pile up sprites.
    flash->run(sequence(fadeTo(0.2f, 110), delay(0.1f), fadeOut(0.2f), removeSelf()));
}

void Obstacle::extends(Cell direction) {
    if (m_skeleton) {
        m_skeleton->setTimeScale(1.5f);
        m_skeleton->play("yun_shengzhang", Play::Once);
        m_skeleton->queue("yun", Play::Loop);
        m_skeleton->onComplete([this](const std::string&) { m_skeleton->setTimeScale(1); });
        return;
    }
    const Vec2 way(direction.col, direction.row);
    // Squaring drops the sign and leaves just the axis. For direction (1, 0) the anchor becomes
    // the middle of the left edge, the position moves left to match, and the scale goes from (0,
    // 1) over (1.2, 1) to 1, so the picture unfolds to the right. Anchor and position stay that
    // way afterwards.
    const Vec2 along = way * way;
    const Vec2 overshoot = 1.0f + 0.2f * along;
    m_picture->setAnchor(kMiddle - way / 2.0f);
    m_picture->setPosition(-way * m_picture->size().centre());
    m_picture->setScale(1 - along.x, 1 - along.y);
    m_picture->run(
        ease(Ease::in(1.5f), sequence(scaleTo(0.4f, overshoot.x, overshoot.y), scaleTo(0.1f, 1))));
}

// Does nothing once level has reached kCharged. Popcorn gets only the glitter and the new level,
// while its picture stays as it was.
void Obstacle::readying() {
    if (level >= kCharged) return;
    ++level;
    Node* glitter = add(Particles::once("lizi/change2.plist"), BoardZ::kEffect);
    glitter->setName(kChargeEffectName);
    glitter->setScale(0.6f);
    if (m_bottledPiece) {
        m_skeleton->play("boliqiu_4", Play::Loop);
        m_skeleton->run(gentleSquash(0.1f));
    } else if (!is(ObstacleClass::Popcorn)) {
        showPicture(is(ObstacleClass::SugarBottle) ? "box/sugar_bottle_4.png"
                                                   : format("box/bottle_%d4.png", type));
        m_picture->run(gentleSquash(0.2f));
    }
}

void Obstacle::stepCharge() {
    // Runs 1, 2, 3 and back to 1; a level above 3 also goes to 1.
    level = level < kFullLevel ? level + 1 : 1;
    removeChild(kChargeEffectName);
}

void Obstacle::showCharge(const std::string& picture) {
    showPicture(picture);
    // Stops a squash still running from readying, which would otherwise work on the same scale.
    m_picture->stopActions();
    m_picture->run(squash(0.2f));
}

void Obstacle::doPopcorn() {
    stepCharge();
    showCharge(format("box/popcorn_%d.png", level));
}

void Obstacle::doSugarBottle() {
    stepCharge();
    showCharge(format("box/sugar_bottle_%d.png", level));
}

void Obstacle::doBottle() {
    stepCharge();
    if (!m_bottledPiece) return showCharge(format("box/bottle_%d%d.png", type, level));
    // Back at level 1 the old piece is hidden and shrunk first, and the bottle is redrawn half a
    // second later, so that the piece can grow again from 0.01.
    if (level > 1) return showColourBottle();
    m_bottledPiece->setVisible(false);
    m_bottledPiece->run(scaleTo(0.2f, 0.01f));
    after(0.5f, [this] { showColourBottle(); });
}

void Obstacle::showColourBottle() {
    const std::string opening = format("boliqiu_%d", level);
    const std::string shimmer = format("boliqiu_%dxunhuan", level);
    m_skeleton->setMix(opening, shimmer, 0.3f);
    m_skeleton->play(opening, Play::Once);
    m_skeleton->queue(shimmer, Play::Loop);
    // The callback runs when the squash ends, 0.5 seconds on, and reads level afresh. At level 1
    // the queued shimmer simply goes on.
    m_skeleton->run(sequence(squash(0.1f), call([this] {
                                 if (level == 2) m_skeleton->play("boliqiu_2xunhuan2", Play::Loop);
                                 if (level == 3) m_skeleton->play("boliqiu_3xunhuan", Play::Loop);
                                 m_bottledPiece->setVisible(true);
                                 m_bottledPiece->run(growInBottle());
                             })));
}

void Obstacle::doGiftBox() {
    // Lowered before drawing: 2 becomes 1 and shows obstacle_31, while 1 becomes 0 and shows the
    // gift box of its type.
    --level;
    showPicture(level > 0 ? format("box/obstacle_3%d.png", level)
                          : format("box/gift_box%d.png", type));
    guangxiao2();
}

void Obstacle::collectLuobo() {
    if (!m_skeleton) {
        const auto hop = [](float scaleX, float scaleY, float rise) {
            return together(scaleTo(0.1f, scaleX, scaleY), moveBy(0.1f, {0, rise}));
        };
        // The rises of -15, 25 and -10 add up to zero, so the picture ends where it began.
        m_picture->run(sequence(hop(1.25f, 0.75f, -15), hop(0.75f, 1.25f, 25), hop(1, 1, -10)));
        return;
    }
    level = level == 1 ? 2 : 1;
    m_skeleton->play(level == 2 ? "kala_2_ani" : "kala_3_ani", Play::Once);
    m_skeleton->queue(format("kala_%d", level), Play::Once);
}

void Obstacle::resetCar() {
    level = 0;
    m_carHit = true;
    m_skeleton->play("kong", Play::Once);
    m_skeleton->run(
        sequence(scaleTo(0.2f, 1.1f, 0.85f), scaleTo(0.2f, 0.9f, 1.1f), scaleTo(0.2f, 1)));
}

void Obstacle::doCar() {
    // Reading the flag also clears it, so a car hit by resetCar misses one step of loading and
    // goes on at the next.
    if (std::exchange(m_carHit, false)) return;
    m_skeleton->play(format("bang%d", ++level), Play::Once);
    // Past kCarLoaded the animation of that level still plays, then the car is empty again at
    // level 0.
    if (level <= kCarLoaded) return;
    level = 0;
    m_skeleton->queue("kong", Play::Once);
}

void Obstacle::doGrassBox() {
    level = 1;
    m_picture->setVisible(false);
    Skeleton* opening = add(SpinAnimation::create("fengmiguanzi", "animation", Play::Once));
    // The timer belongs to the opening animation itself, so removing that node comes last.
    opening->after(0.5f, [this, opening] {
        showPicture("box/grass_box_1.png");
        m_picture->setVisible(true);
        opening->remove();
    });
}

bool BigObstacle::init() {
    setCascadeOpacity(true);
    m_skeleton = add(SpinAnimation::create("pizza", format("pizza_%d", level), Play::Once));
    m_skeleton->setTimeScale(1.6f);
    return true;
}

void BigObstacle::collect() {
    collectable = false;
    if (level > kLastStage) return;
    // Both names are built from the old level before the next line raises it: from 2 it plays
    // pizza_2to3, then queues pizza_3.
    m_skeleton->play(format("pizza_%dto%d", level, level + 1), Play::Once);
    m_skeleton->queue(format("pizza_%d", ++level), Play::Once);
}
