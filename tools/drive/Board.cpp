/*
 * Opens a level, finds its board and plays on it, by touches or through the automatic player. The
 * opening functions store the level's number and the scene type in the game's statics, then show a
 * new scene. The functions that cannot do without a board get it from currentBoard, which throws
 * where findBoard would return null.
 */
#include "tools/drive/Board.h"

#include "Classes/game/AutoPlayer.h"
#include "Classes/hard/Hard.h"
#include "Classes/scene/GameScene.h"
#include "Classes/scene/LevelScene.h"

namespace drive {
namespace {

GameKernel& open(Driver& game, int sceneType) {
    game.requireLaunched();
    GameScene::g_sceneType = sceneType;
    game.show(GameScene::createScene());
    // show has run a frame by now, so a scene without a board means that the level did not open.
    if (!findBoard()) throw Refusal("the level's file is refused");
    return currentBoard();
}

Vec2 windowPoint(Cell cell) {
    const GameKernel& board = currentBoard();
    if (!board.isOnBoard(cell)) throw Refusal("the cell is not on the board");
    return board.m_boardNode->toWindow(board.getPoint(cell));
}

}  // namespace

GameKernel& openLevel(Driver& game, int level) {
    LevelScene::curLevel = level;
    return open(game, GameScene::kLevel);
}

GameKernel& openHardStage(Driver& game, int stage) {
    Hard::g_curLevel = stage;
    return open(game, GameScene::kHardStage);
}

GameKernel* findBoard() {
    return GameScene::myGameScene ? GameScene::myGameScene->board() : nullptr;
}

GameKernel& currentBoard() {
    if (!findBoard()) throw Refusal("no level is being played");
    return *findBoard();
}

bool settle(Driver& game, double seconds) {
    // Looks the board up anew before each frame, since the scene may change during the wait.
    return game.waitUntil([] { return findBoard() && findBoard()->takesMove(); }, seconds);
}

void tapCell(Driver& game, Cell cell) {
    game.tap(windowPoint(cell));
}

void swapCells(Driver& game, Cell from, Cell to) {
    // Both cells are turned into points before the first touch, so a refused cell leaves no drag
    // half done.
    game.drag(windowPoint(from), windowPoint(to));
}

Outcome autoplay(Driver& game, const std::function<void()>& watch) {
    const Ptr<GameKernel> board = &currentBoard();
    const double start = game.secondsRun();
    const auto isOver = [&] {
        // Spent moves do not end the game while a turn is running, as that turn may still meet the
        // targets.
        return board->checkWin() || (board->m_moves <= 0 && !board->isTurnRunning());
    };
    AutoPlayer::join(*board);
    bool stuck = false;
    while (!stuck && !isOver()) {
        const int movesUsed = board->m_movesUsed;
        // Each pass waits for one more used move or the end; when waitUntil's default 60 seconds
        // bring neither, the play counts as stuck.
        stuck = !game.waitUntil([&] {
            if (watch) watch();
            return board->m_movesUsed != movesUsed || isOver();
        });
    }
    if (!LevelScene::is_aitest) AutoPlayer::leave(*board);
    return {board->checkWin(), stuck, board->m_movesUsed, board->m_score,
            game.secondsRun() - start};
}

int playOutBonus(Driver& game) {
    constexpr double kLongestBonus = 300;
    const Ptr<GameKernel> board = &currentBoard();
    game.waitUntil([&] { return board->m_clearLock; }, kLongestBonus);
    return board->m_score;
}

}  // namespace drive
