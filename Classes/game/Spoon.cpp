// The spoon hits one cell, and flicks what it breaks there off the screen.
#include "Classes/game/GameKernel.h"
#include "Classes/utils/AudioUtils.h"
#include "Classes/utils/Motions.h"
#include "Classes/utils/SpinAnimation.h"
#include "engine/anim/Particles.h"

namespace {

constexpr int kSpoonZ = 101;
constexpr int kKnockedOutZ = 102;
constexpr float kFlickSeconds = 0.4f;

// What rides on the spoon; nothing when there is neither a picture nor a skeleton.
struct Scoop {
    // knockOut hides this node and shows it again if it survives the hit.
    Node* replaces = nullptr;  // hidden meanwhile
    std::string picture{};
    Skeleton* skeleton = nullptr;
    SpoonMode mode = SpoonMode::FliesOff;
    float scale = 1;
};

Scoop scoopOf(PaoPao* bubble) {
    // Only a bubble on its last layer is flicked away. With more layers the scoop stays empty and
    // the hit just lowers the level.
    if (bubble->level != 1) return {};
    return {bubble, format("box/paopao_%d%d.png", bubble->type, 1)};
}

Scoop scoopOf(Obstacle* obstacle) {
    // Produce stays visible, since only a picture of what it yields rides on the spoon. A carrot
    // below level 2 gives an empty picture, and so nothing rides.
    if (obstacle->is(ObstacleClass::Produce)) {
        if (obstacle->type != ObstacleType::kCarrot) return {.picture = "box/milk_ball.png"};
        return {.picture = obstacle->level >= 2 ? "box/kala.png" : ""};
    }
    if (!obstacle->is(ObstacleClass::Plain) || obstacle->level != 1) return {};
    if (obstacle->type == ObstacleType::kBlueberry)
        return {.replaces = obstacle, .picture = "box/obstacle_10.png", .scale = 1.1f};
    // The file name joins the type and the level: type 3 gives box/obstacle_31.png.
    return {obstacle, format("box/obstacle_%d%d.png", obstacle->type, 1)};
}

// A special goes off where it stands instead of flying away.
Scoop scoopOfSpecial(BaseBox* piece) {
    // The Removed mode has the copy taken away without a flight.
    Scoop scoop{.replaces = piece, .mode = SpoonMode::Removed};
    if (piece->isBomb()) {
        Skeleton* bomb = scoop.skeleton =
            SpinAnimation::create("boom", format("animation%d", piece->type), Play::Loop);
        bomb->add(Particles::create("ani/boom/huohua_1.plist"), BoardZ::kEffect,
                  bomb->bonePosition("line") + Vec2(-5, 3))
            ->setScale(0.5f);
    } else if (piece->isColourBomb()) {
        scoop.skeleton = SpinAnimation::create("color", "animation3", Play::Loop);
        scoop.skeleton->setPosition(0, -2);
        scoop.scale = 1.05f;
    } else {
        // Any other special is shown by a copy of its own picture.
        scoop.picture = piece->picture()->pictureName();
    }
    return scoop;
}

Scoop scoopOf(BaseBox* piece) {
    // The order of the tests matters: a jelly gets its picture at any level, while the other
    // box-obstacles must be on their last, and an egg gives nothing.
    if (!piece->isPlain()) return scoopOfSpecial(piece);
    if (piece->isBoxObstacle(BoxKind::kJelly)) return {piece, "box/jelly_1.png"};
    if (piece->isBoxObstacle() && (piece->kind == BoxKind::kEgg || piece->level > 1)) return {};
    return {piece, piece->picture()->pictureName()};
}

Scoop scoopAt(const GameKernel& board, Cell cell) {
    // The bubble is asked first, then the obstacle, then the piece, so what rides on the spoon
    // comes from the layer that takes the hit.
    if (PaoPao* bubble = board.m_paopaos[cell]) return scoopOf(bubble);
    if (Obstacle* obstacle = board.m_obstacles[cell]) return scoopOf(obstacle);
    return board.isFree(cell) ? scoopOf(board.m_boxes[cell]) : Scoop{};
}

Action flyOff(float screenHeight) {
    constexpr float kSeconds = 1.5f;
    // It turns backwards by 90 degrees and up to two turns more, and lands more than a screen
    // height below its start.
    const float spin = -90 - randomBelow(720);
    const Vec2 way{-randomBelow(640), -100 - screenHeight};
    return sequence(
        together(ease(Ease::sineIn, together(scaleTo(kSeconds, 3), rotateBy(kSeconds, spin))),
                 ease(Ease::sineInOut, jumpBy(kSeconds, way, screenHeight / 2))),
        removeSelf());
}

}  // namespace

void GameKernel::useSpoon(Cell cell) {
    AudioUtils::playSound("music/tool_0.mp3");
    m_boardMoveDue = true;
    // The cell is marked now but cleared only after 0.85 s of swing and 0.4 s of flick.
    markAvail(cell);
    after(0.2f, [this, cell] {
        auto* spoon = SpinAnimation::create("tool_1", "animation", Play::Once);
        m_boardNode->add(removeAfter(2.05f, spoon), kSpoonZ, getPoint(cell) + Vec2(0, 10));
    });
    turnStep(0.85f, [this, cell] { knockOut(cell); });
}

void GameKernel::knockOut(Cell cell) {
    // The scoop is taken before the clear, which may lower the level or remove the piece that it
    // depends on.
    const Scoop scoop = scoopAt(*this, cell);
    m_spoonMode = SpoonMode::Nothing;
    if (scoop.skeleton || !scoop.picture.empty()) {
        m_spoonMode = scoop.mode;
        // A scoop that has only a skeleton gets a sprite with no picture name, which carries the
        // skeleton and gives it the scale.
        auto* knockedOut =
            m_boardNode->add(Sprite::create(scoop.picture), kKnockedOutZ, getPoint(cell));
        knockedOut->setName(kKnockedOutName);
        knockedOut->setScale(scoop.scale);
        knockedOut->add(scoop.skeleton);
    }
    if (scoop.replaces) scoop.replaces->setVisible(false);

    turnStep(kFlickSeconds, [this, cell] {
        // The clear must come before sendKnockedOutAway: removeBroken reads m_spoonMode during it,
        // and sendKnockedOutAway resets the mode.
        doClear(true);
        sendKnockedOutAway();
        // Whatever has survived the hit shows again.
        for (Node* layer :
             std::initializer_list<Node*>{m_boxes[cell], m_obstacles[cell], m_paopaos[cell]})
            if (layer) layer->setVisible(true);
    });
}

// Unless a target has taken it.
void GameKernel::sendKnockedOutAway() {
    // The mode is reset even if no picture is found, so it cannot affect a later hit.
    const SpoonMode mode = std::exchange(m_spoonMode, SpoonMode::Nothing);
    Node* knockedOut = m_boardNode->find(kKnockedOutName);
    // The picture may be gone already, as when removeBroken has removed it.
    if (!knockedOut) return;
    AudioUtils::playSound("music/fly_boy.mp3");
    if (mode != SpoonMode::FliesOff) return knockedOut->remove();
    // Nameless, it is out of the reach of the credits that the cascades bring.
    knockedOut->setName("");
    knockedOut->run(flyOff(m_visSize.height));
}
