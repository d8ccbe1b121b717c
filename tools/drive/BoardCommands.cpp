// Opening a level, playing it and reading its board.
#include "Classes/game/AutoPlayer.h"
#include "tools/drive/Board.h"
#include "tools/drive/Commands.h"
#include "tools/drive/Trial.h"

namespace drive {
namespace {

// The column is read before the row: "3 5" is column 3, row 5.
Cell cellArgument(Arguments& arguments) {
    const int col = arguments.integer();
    return {col, arguments.integer()};
}

// An empty place becomes a JSON null, so the key stays in the answer.
Json describePiece(const BaseBox* piece) {
    if (!piece) return nullptr;
    return {{"type", piece->type},
            {"special", piece->special},
            {"kind", piece->kind},
            {"level", piece->level}};
}

// Serves any cell part that has a type and a level, which obstacles, floors, cages and bubbles
// share.
template <class CellPart>
Json describeLayer(const CellPart* layer) {
    if (!layer) return nullptr;
    return {{"type", layer->type}, {"level", layer->level}};
}

Json describeCell(const GameKernel& board, Cell cell) {
    return {{"kind", board.m_cellKind[cell]},
            {"grass", board.m_grass[cell]},
            {"piece", describePiece(board.m_boxes[cell])},
            {"obstacle", describeLayer(board.m_obstacles[cell])},
            {"floor", describeLayer(board.m_floors[cell])},
            {"cage", describeLayer(board.m_cages[cell])},
            {"bubble", describeLayer(board.m_paopaos[cell])}};
}

void describeBoard(Driver&, Arguments&, Json& answer) {
    const GameKernel& board = currentBoard();
    answer["cols"] = board.m_cols;
    answer["rows"] = board.m_rows;
    answer["moves"] = board.m_moves;
    answer["score"] = board.m_score;
    answer["inputOn"] = board.m_inputOn;
    answer["won"] = board.m_won;
    // Only the first m_targetCount entries are copied: with two targets the answer lists two
    // numbers, however many m_remaining can hold.
    answer["remaining"] =
        std::vector(board.m_remaining.begin(), board.m_remaining.begin() + board.m_targetCount);
    for (Cell cell : board.cellsByColumn())
        answer["cells"][cell.col][cell.row] = describeCell(board, cell);
}

void settleCommand(Driver& game, Arguments& arguments, Json& answer) {
    // Running out of time is an ordinary answer with settled false, not a refusal. Without an
    // argument the limit is settle's own 60 seconds.
    answer["settled"] = arguments.empty() ? settle(game) : settle(game, arguments.number());
}

void swapCommand(Driver& game, Arguments& arguments, Json&) {
    // Read in a statement of its own, because C++ leaves the order in which a call's arguments are
    // evaluated open, and the two cells could trade places.
    const Cell from = cellArgument(arguments);
    swapCells(game, from, cellArgument(arguments));
}

void describeOutcome(const Outcome& outcome, Json& answer) {
    answer["won"] = outcome.won;
    answer["stuck"] = outcome.stuck;
    answer["movesUsed"] = outcome.movesUsed;
    answer["score"] = outcome.score;
    answer["seconds"] = outcome.seconds;
}

void autoplayCommand(Driver& game, Arguments& arguments, Json& answer) {
    const bool withBonus = !arguments.empty();
    // Checked before any move is made, so a mistyped word leaves the board as it was.
    if (withBonus && arguments.word() != "bonus") throw Refusal("expected \"bonus\" or nothing");
    const Outcome outcome = autoplay(game);
    describeOutcome(outcome, answer);
    // "score" stays as it was when play ended; "finalScore" is added only for a won level whose
    // bonus was asked for.
    if (withBonus && outcome.won) answer["finalScore"] = playOutBonus(game);
}

// Stops as the last move begins, so that what it sets off can be watched.
void makeMoves(Driver& game, Arguments& arguments, Json&) {
    const Ptr<GameKernel> board = &currentBoard();
    // Counts from the moves already used: with 3 used and an argument of 2, the wait is for the
    // fifth.
    const int last = board->m_movesUsed + arguments.integer();
    AutoPlayer::join(*board);
    // The limit is 60 seconds for all the moves together, and a win ends the wait early. Nothing
    // in the answer tells which of these ended it.
    game.waitUntil([&] { return board->m_movesUsed >= last || board->checkWin(); });
    AutoPlayer::leave(*board);
}

void limitMoves(Driver&, Arguments& arguments, Json&) {
    GameKernel& board = currentBoard();
    board.m_moves = arguments.integer();
    // The label keeps its own number, so it has to be set along with the count.
    board.m_movesLabel->setNumber(board.m_moves);
}

void trialCommand(Driver& game, Arguments& arguments, Json& answer) {
    const std::string track = arguments.word();
    if (track != "level" && track != "hard") throw Refusal("expected \"level\" or \"hard\"");
    // Members in braces are initialised from left to right, which fixes the order of the words:
    // "level 12 7" is number 12 with seed 7. A seed of -1 wraps to 4294967295.
    Trial trial{.hard = track == "hard",
                .number = arguments.integer(),
                .seed = static_cast<std::uint32_t>(arguments.integer())};
    // A further word is optional; without it scoredMoves keeps the default of Trial.
    if (!arguments.empty()) trial.scoredMoves = arguments.integer();

    const TrialResult result = play(game, trial);
    describeOutcome(result, answer);
    answer["metAt"] = result.metAt;
    answer["remaining"] = result.remaining;
    answer["shuffles"] = result.shuffles;
}

}  // namespace

// Command is a plain function pointer, so the lambdas here can capture nothing.
CommandTable boardCommands() {
    return {
        {"level", [](Driver& game, Arguments& words, Json&) { openLevel(game, words.integer()); }},
        {"hard",
         [](Driver& game, Arguments& words, Json&) { openHardStage(game, words.integer()); }},
        {"cell", [](Driver& game, Arguments& words, Json&) { tapCell(game, cellArgument(words)); }},
        {"swap", swapCommand},
        {"settle", settleCommand},
        {"autoplay", autoplayCommand},
        {"moves", makeMoves},
        {"limit", limitMoves},
        {"trial", trialCommand},
        {"board", describeBoard},
    };
}

}  // namespace drive
