// Obstacles that throw things at the board between moves: popcorn makers and bottles once they
// are charged, and cars every third turn.
#include "Classes/game/GameKernel.h"
#include "engine/anim/Particles.h"

namespace {

using Cells = GameKernel::Cells;

constexpr size_t kThrows = 3;
constexpr float kSprayHeight = 200;
// How long a throw takes: 0.2 s of scaling and a 0.5 s jump, both in sprayPiece and in spraySugar.
// The landing bounce, the popcorn sound and the sugar coat are timed by it, so it has to change
// together with those durations.
constexpr float kSpraySeconds = 0.7f;

// The test runs only for cells that hold a piece, so it can take a reference. The picks are
// complete before the caller's loop starts to change the board, and there are fewer than kThrows
// of them, or none, when too few cells qualify.
template <class Test>
Cells pickCells(const GameKernel& board, Test test) {
    Cells candidates = board.cellsWhere(
        [&](Cell cell) { return board.m_boxes[cell] && test(*board.m_boxes[cell]); });
    Cells picks;
    while (!candidates.empty() && picks.size() < kThrows) picks.push_back(takeRandom(candidates));
    return picks;
}

// The depth test keeps a second sprayer in the same turn from replacing a piece that is still on
// its way: throwPiece puts it into m_boxes at once, but it stays at kFlying until it lands.
bool isReplaceable(const GameKernel& board, const BaseBox& piece) {
    return piece.isPlainColour() && piece.z() != BoardZ::kFlying && !board.isMarked(piece.cell) &&
           !board.m_cages[piece.cell];
}

// The new piece has the cell at once; the old one is seen until the new one lands on it.
void throwPiece(GameKernel& board, Ptr<BaseBox> piece, Vec2 start, Action flight) {
    // The exchange stores the new piece and hands back the old one, which the landing step
    // removes. The cell must therefore hold a piece already; pickCells sees to that.
    const Ptr<BaseBox> replaced = std::exchange(board.m_boxes[piece->cell], piece);
    board.m_pieceClip->add(piece.get(), BoardZ::kFlying, start);
    piece->setScale(0);
    piece->moving = true;
    // The length has to be read before the flight is moved into run below.
    const float seconds = flight.duration();
    piece->run(std::move(flight));
    piece->after(kSpraySeconds, [piece = piece.get()] { piece->jump(); });
    // The step holds both pieces by Ptr until the landing. Going back to kPiece is also what makes
    // the new piece replaceable again.
    board.turnStep(seconds, [piece, replaced] {
        piece->moving = false;
        piece->setZ(BoardZ::kPiece);
        replaced->remove();
    });
}

void sprayPiece(GameKernel& board, BaseBox* piece, Cell sprayer) {
    throwPiece(board, piece, board.getPoint(sprayer),
               sequence(scaleTo(0.2f, 0.8f),
                        together(sequence(scaleTo(0.2f, 1.2f), scaleTo(0.2f, 1)),
                                 jumpTo(0.5f, board.getPoint(piece->cell), kSprayHeight))));
}

// A picture that leaves the bottle for the cell's piece, which is spoken for from now on.
Sprite* launch(GameKernel& board, const char* picture, Cell bottle, Cell cell) {
    board.m_boxes[cell]->setZ(BoardZ::kRaised);
    // Pictures added to the board itself are placed with screenPoint, while pieces inside
    // m_pieceClip use getPoint. The two must not be mixed.
    Sprite* shot = board.add(Sprite::create(picture), BoardZ::kFlying, board.screenPoint(bottle));
    shot->setScale(0);
    return shot;
}

Action lob(const GameKernel& board, float seconds, Cell cell) {
    return together(scaleTo(0.2f, 1), jumpTo(seconds, board.screenPoint(cell), kSprayHeight));
}

void sprayPopcornPieces(GameKernel& board, Cell maker) {
    for (Cell cell : pickCells(board, [&](auto& piece) { return isReplaceable(board, piece); })) {
        sprayPiece(board, SugarBox::create(TreatKind::kPopcorn, cell), maker);
        // Up to three pieces land at the same moment, so their sound goes through the gate.
        board.after(kSpraySeconds, [&board] {
            board.m_fruitSoundGate.play(&board, "music/game_ob_meet_land.mp3", 0.15f);
        });
    }
}

// Pieces that already have the bottle's colour are left out, so that no throw is spent on a cell
// it would not change.
void sprayColour(GameKernel& board, Cell bottle, int colour) {
    const auto isOtherColour = [&](const BaseBox& piece) {
        return isReplaceable(board, piece) && piece.type != colour;
    };
    for (Cell cell : pickCells(board, isOtherColour))
        sprayPiece(board, BaseBox::create(colour, cell), bottle);
}

void sprayJam(GameKernel& board, Cell bottle) {
    // A raised piece is already the goal of another shot, so two bottles do not send jam to one
    // cell.
    const auto isBare = [&](const BaseBox& piece) {
        return board.isIdle(piece.cell) && !board.m_floors[piece.cell] &&
               piece.z() != BoardZ::kRaised;
    };
    const auto splash = [&board, bottle] {
        board.add(Particles::once("lizi/guojiang.plist"), BoardZ::kEffect,
                  board.screenPoint(bottle) + Vec2(0, 30));
    };
    for (Cell cell : pickCells(board, isBare)) {
        launch(board, "box/ball.png", bottle, cell)
            ->run(
                sequence(scaleTo(0.2f, 0.6f), call(splash), lob(board, 0.4f, cell), removeSelf()));
        // The wait matches the ball's 0.2 s of scaling and 0.4 s lob. The floor is tested again on
        // landing, because the cell may have got one since it was picked.
        board.turnStep(0.6f, [&board, cell, piece = Ptr(board.m_boxes[cell])] {
            piece->setZ(piece->restingZ());
            if (!board.m_floors[cell]) board.layJam(cell, 0.3f, 0.2f);
        });
    }
}

void spraySugar(GameKernel& board, Cell bottle) {
    const auto isUncoated = [&](const BaseBox& piece) {
        return isReplaceable(board, piece) && !piece.sugared && piece.z() != BoardZ::kRaised;
    };
    for (Cell cell : pickCells(board, isUncoated)) {
        Sprite* lump = launch(board, "box/fangtang1.png", bottle, cell);
        lump->add(Particles::once("lizi/shan_2.plist"), BoardZ::kEffect, {40, 40});
        // The lump lands after 0.2 + 0.5 = 0.7 s, just as the step below coats the piece, and then
        // fades for another 0.2 s over the coated piece.
        lump->run(
            sequence(scaleTo(0.2f, 0.6f), lob(board, 0.5f, cell), fadeOut(0.2f), removeSelf()));
        board.turnStep(kSpraySeconds, [piece = Ptr(board.m_boxes[cell])] {
            piece->setZ(BoardZ::kPiece);
            piece->setSugar();
        });
    }
}

// False when the obstacle is no charged sprayer.
bool spray(GameKernel& board, Obstacle& sprayer, Cell cell) {
    if (sprayer.level != Obstacle::kCharged) return false;
    // Popcorn returns early because it has its own landing sound and must not play the bottles'
    // sound at the end.
    if (sprayer.is(ObstacleClass::Popcorn)) {
        sprayer.doPopcorn();
        sprayPopcornPieces(board, cell);
        return true;
    }
    if (sprayer.is(ObstacleClass::SugarBottle)) {
        sprayer.doSugarBottle();
        spraySugar(board, cell);
    } else if (sprayer.is(ObstacleClass::Bottle)) {
        sprayer.doBottle();
        // For bottles other than jam, the type doubles as the colour of the pieces they throw.
        if (sprayer.type == ObstacleType::kJamBottle)
            sprayJam(board, cell);
        else
            sprayColour(board, cell, sprayer.type);
    } else {
        return false;
    }
    board.m_fruitSoundGate.play(&board, "music/fruit1.mp3", 0.05f);
    return true;
}

// Input is switched off and play resumed inside the loop, so a car that finds no replaceable piece
// leaves the input as it was. A biscuit is in the air for 0.45 + 0.2 + 0.5 = 1.15 s.
void throwBiscuits(GameKernel& board, Cell car) {
    for (Cell cell : pickCells(board, [&](auto& piece) { return isReplaceable(board, piece); })) {
        board.m_inputOn = false;
        throwPiece(board, BaseBox::createBiscuit(1, cell), board.getPoint(car) + Vec2(0, 10),
                   sequence(delay(0.45f), scaleTo(0.2f, 0.3f),
                            together(scaleTo(0.2f, 1), jumpTo(0.5f, board.getPoint(cell), 300))));
        board.resumePlay();
    }
}

}  // namespace

bool GameKernel::sprayPopcorn() {
    bool sprayed = false;
    // The |= calls spray for every obstacle even after one has fired; a short-circuiting || would
    // stop at the first. Later sprayers pick from the board as earlier ones left it.
    for (Cell cell : cellsByRow())
        if (m_obstacles[cell]) sprayed |= spray(*this, *m_obstacles[cell], cell);
    if (!sprayed) return false;
    m_inputOn = false;
    // One second outlasts the 0.7 s throws, so the new pieces have landed before the board is
    // filled.
    turnStep(1, [this] { fillBox(); });
    return true;
}

void GameKernel::doCar() {
    for (Cell cell : cellsByRow()) {
        Obstacle* car = m_obstacles[cell];
        if (!car || !car->is(ObstacleClass::Car)) continue;
        // The level is tested before doCar advances the car. Cars that are not loaded throw
        // nothing but still get their doCar.
        if (car->level == Obstacle::kCarLoaded) throwBiscuits(*this, cell);
        car->doCar();
    }
}
