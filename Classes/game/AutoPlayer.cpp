/*
 * Takes one step at a time, whenever the board accepts a move: it presses the booster button that
 * a guide rings, else deals with the selected booster, else plays the move that MoveChooser picks.
 * The button gets its touches through the stage, the cells through the board's own touch handlers.
 */
#include "Classes/game/AutoPlayer.h"

#include "Classes/game/GuideOverlay.h"
#include "Classes/game/MoveChooser.h"

namespace {

constexpr const char* kName = "auto_player";

}  // namespace

void AutoPlayer::join(GameKernel& board) {
    // The child's name is what limits a board to one player and lets leave() find it.
    if (!board.find(kName)) board.add(make<AutoPlayer>(board))->setName(kName);
}

void AutoPlayer::leave(GameKernel& board) {
    board.removeChild(kName);
}

AutoPlayer::AutoPlayer(GameKernel& board) : m_board(board) {
    schedule(&AutoPlayer::act, 0);
}

void AutoPlayer::act() {
    if (!m_board.takesMove()) return;
    if (const Node* ring = m_board.m_guideOn ? m_board.find(GuideOverlay::kRingName) : nullptr) {
        const Vec2 boosterButton = m_board.toWindow(ring->position());
        stage().touch(TouchEvent::Began, boosterButton);
        stage().touch(TouchEvent::Ended, boosterButton);
    } else if (m_board.m_selectedTool != Tool::kNone) {
        useSelectedTool();
    } else if (const std::optional<Move> move = MoveChooser(m_board).best()) {
        touch(move->from, move->to);
    }
}

void AutoPlayer::useSelectedTool() {
    // Without a guide, a selected booster is put back unused.
    if (!m_board.m_guideOn) return m_board.toolOver();
    const auto shown = m_board.cellsWhere([this](Cell cell) { return m_board.guideAllows(cell); });
    if (!shown.empty()) touch(shown.back(), shown.back());
}

// Straight to the board, so that no stray touch lands on a popup that is open over it.
void AutoPlayer::touch(Cell from, Cell to) {
    const auto at = [this](Cell cell) {
        return Touch{.position = m_board.m_boardNode->toWindow(m_board.getPoint(cell))};
    };
    // A touch that the board refuses at its start gets no move or end either.
    if (!m_board.onTouchesBegan(at(from))) return;
    m_board.onTouchesMoved(at(to));
    m_board.onTouchesEnded(at(to));
}
