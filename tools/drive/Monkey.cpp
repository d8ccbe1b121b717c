/*
 * Plays the game at random through the Driver until the time is up, the game is stuck or a count
 * leaves its range. Each round of play() goes either to playOn(), which follows a mood, or to
 * searchForWayOn(), which presses what it has tried least. Both spend their time in pause(), where
 * the host answers, frames run and watch() looks at the result. A change of scene, moves or score
 * seen by watch() puts the next search off and clears the record of tries, which is how a search
 * ends.
 */
#include "tools/drive/Monkey.h"

#include <ranges>

#include "Classes/game/MoveChooser.h"
#include "Classes/layer/BaseLayer.h"
#include "Classes/utils/UIManager.h"
#include "engine/core/Clock.h"
#include "tools/drive/Board.h"
#include "tools/drive/Ranges.h"
#include "tools/drive/Screen.h"

namespace drive {
namespace {

constexpr double kSecondsBeforeSearch = 45;
constexpr double kSecondsUntilStuck = 60;
constexpr double kSearchPause = 0.3;
constexpr double kLongestMood = 60;
constexpr double kGlance = 0.25;
constexpr double kStretchesOfTime[] = {5, 100, 1800, 9 * 3600, 2 * 86400, 40 * 86400};
constexpr Cell kDirections[] = {kLeft, kRight, kUp, kDown};
// The buttons that lead to the next level.
constexpr std::string_view kOnward[] = {"play", "mapbtn", "Button_play", "Button_next"};

// The buttons in the window, as far back as the first popup.
std::vector<Widget*> buttonsInReach() {
    const Rect window{{0, 0}, windowSize()};
    std::vector<Widget*> buttons;
    for (Node* node : shownNodes()) {
        if (dynamic_cast<BaseLayer*>(node)) break;
        auto* widget = dynamic_cast<Widget*>(node);
        if (!widget || !widget->isTouchable() || !widget->isEnabled()) continue;
        const Vec2 centre = widget->boxInWindow().centre();
        if (window.contains(centre) && widget->isReachableAt(centre)) buttons.push_back(widget);
    }
    return buttons;
}

GameKernel* boardInFront() {
    GameKernel* board = findBoard();
    // The fuhuo_layer is looked up by name under the board, apart from the popup list, and covers
    // the board just as a popup does.
    const bool covered = !board || !popupClasses().empty() || board->find("fuhuo_layer");
    return covered ? nullptr : board;
}

// Holds when a level is running and the popup at the head of the queue is no longer on the stage.
// In other scenes that is not reported.
bool isQueueBlocked() {
    const Node* first = UIManager::getInstance()->front();
    return sceneClass() == "LevelScene" && first && !first->isOnStage();
}

}  // namespace

// The host is given the same dice, so one seed serves the player and the host alike. m_dice is
// declared before m_host and so is ready when the host receives it.
Monkey::Monkey(Driver& game, std::uint32_t seed)
    : m_game(game),
      m_dice(seed),
      m_host(game, m_dice),
      m_searchAt(game.secondsRun() + kSecondsBeforeSearch) {}

Monkey::Report Monkey::play(double seconds) {
    const double end = m_game.secondsRun() + seconds;
    // Takes in the starting screen before the first round, so it is in the report even if the loop
    // never runs.
    watch();
    while (m_game.secondsRun() < end && !m_report.stuck && m_report.outOfRange.empty()) {
        const bool searching = m_game.secondsRun() >= m_searchAt;
        // Set anew each round, so the host comes back online as soon as watch() has moved
        // m_searchAt ahead.
        m_host.setOffline(searching);
        // A search makes the board's best move, which a whim could have thrown away.
        if (searching) m_mood = Mood::Eager;
        searching ? searchForWayOn() : playOn();
    }
    return m_report;
}

void Monkey::playOn() {
    if (m_game.secondsRun() >= m_moodEnds) {
        // Eager has two of the four entries, so the player is mostly no wilder than it has to be
        // to get on.
        m_mood = m_dice.oneOf(std::array{Mood::Eager, Mood::Eager, Mood::Curious, Mood::Frantic});
        m_moodEnds = m_game.secondsRun() + m_dice.between(0, kLongestMood);
    }
    const bool eager = m_mood == Mood::Eager;
    // The weights follow the mood: misbehaving has 2 for an eager player against 20 for the
    // others, and leaving an open board for a button has 0 against 6.
    if (m_dice.chance(eager ? 2 : 20)) {
        misbehave();
    } else if (boardInFront() && !m_dice.chance(eager ? 0 : 6)) {
        makeMove();
    } else {
        pressButton();
    }
    pause(m_dice.between(0, m_mood == Mood::Frantic ? 0.15 : 1.2));
}

// Tries what it has tried least on this screen. Quitting a level is no way on, nor is paying.
void Monkey::searchForWayOn() {
    std::string screen;
    for (const std::string& popup : popupClasses()) screen += popup + "/";
    std::map<std::string, std::function<void()>> ways{
        {"back", [this] { m_game.back(); }},
        {"anywhere", [this] { m_game.tap(anywhere()); }},
    };
    if (boardInFront()) ways["move"] = [this] { makeMove(); };
    for (const Widget* button : buttonsInReach()) {
        if (button->name() == "pause") continue;
        // Buttons that share both their own and their parent's name are one way; the first found,
        // which is the front-most, is the one that gets tapped.
        ways.try_emplace(button->parent()->name() + "/" + button->name(),
                         [this, spot = button->boxInWindow().centre()] { m_game.tap(spot); });
    }
    // Ties go by the dice: in a fixed order, a way that covers the screen for a moment, such as a
    // video's loading, would spoil the same next way every round.
    const auto tries = [&](const std::string& way) { return m_timesTried[screen + way]; };
    // The minimum of an empty range is undefined, but "back" and "anywhere" are always among the
    // ways.
    const int fewest = std::ranges::min(ways | std::views::keys | std::views::transform(tries));
    std::vector<std::string> leastTried;
    // With "back" tried twice and "move" and "anywhere" once each, fewest is 1 and the dice choose
    // between the last two.
    std::ranges::copy_if(ways | std::views::keys, std::back_inserter(leastTried),
                         [&](const std::string& way) { return tries(way) == fewest; });
    const std::string name = m_dice.oneOf(leastTried);
    // Only a way new to this screen renews m_noveltyAt. The record is empty when a search begins,
    // so its first press always does; after 60 seconds without a new way the game counts as stuck.
    if (m_timesTried[screen + name]++ == 0) m_noveltyAt = m_game.secondsRun();
    ways[name]();
    pause(m_dice.between(0, 2 * kSearchPause));
    m_report.stuck = m_game.secondsRun() - m_noveltyAt >= kSecondsUntilStuck;
}

// Waits in steps of at most a quarter second, so that short-lived screens are seen: 0.6 becomes
// 0.25, 0.25 and 0.1. Even a pause of 0 serves the host, runs a frame and watches once.
void Monkey::pause(double seconds) {
    do {
        m_host.serve();
        m_game.frame();
        m_game.wait(std::min(seconds, kGlance));
        watch();
    } while ((seconds -= kGlance) > 0);
}

void Monkey::watch() {
    m_report.seen.insert(sceneClass());
    for (const std::string& popup : popupClasses()) m_report.seen.insert(popup);
    if (m_report.outOfRange.empty()) m_report.outOfRange = countsOutOfRange();
    if (isQueueBlocked()) m_report.outOfRange.push_back("the first queued popup is gone");

    const GameKernel* board = findBoard();
    const Progress now{stage().scene(), board ? board->m_movesUsed : 0, board ? board->m_score : 0};
    // Stores the new state and compares the old one in a single step. While nothing has changed,
    // the search time and the record of tries must stay as they are, or no search would ever
    // begin.
    if (std::exchange(m_progress, now) == now) return;
    // Some searches start early, before luck has led out of a dead end.
    m_searchAt = m_game.secondsRun() + kSecondsBeforeSearch * m_dice.between(0.2, 1.5);
    m_timesTried.clear();
}

void Monkey::makeMove() {
    GameKernel& board = currentBoard();
    // A frantic player goes on touching a board that takes no move.
    if (!board.takesMove() && m_mood != Mood::Frantic) return;
    const auto allowed = board.cellsWhere([&](Cell cell) { return board.guideAllows(cell); });
    if (allowed.empty()) return pressButton();

    const Cell any = m_dice.oneOf(allowed);
    // Starts as a tap on one allowed cell, and stays one when a tool is selected, when the
    // neighbour is off the board, or when the chooser finds no move.
    Move move{any, any};
    if (!board.takesMove() || (m_mood != Mood::Eager && m_dice.chance(25))) {
        const Cell neighbour = any + m_dice.oneOf(kDirections);
        if (board.isOnBoard(neighbour)) move.to = neighbour;
    } else if (board.m_selectedTool == Tool::kNone) {
        move = MoveChooser(board).best().value_or(move);
    }
    move.from == move.to ? tapCell(m_game, move.from) : swapCells(m_game, move.from, move.to);
}

void Monkey::pressButton() {
    std::vector<Widget*> buttons = buttonsInReach();
    if (buttons.empty()) return m_game.tap(anywhere());
    // Puts the onward buttons first and returns the rest: "close", "play", "shop" become "play",
    // "close", "shop", with two detours. Fewer detours than buttons means there is a way onward,
    // so erasing them cannot leave the list empty.
    const auto detours = std::ranges::stable_partition(
        buttons, [](Widget* button) { return std::ranges::count(kOnward, button->name()) > 0; });
    if (m_mood == Mood::Eager && detours.size() < buttons.size() && m_dice.chance(50)) {
        buttons.erase(detours.begin(), detours.end());
    }
    // Kept as a point, because the first tap may remove the button; the second then hits whatever
    // has taken its place.
    const Vec2 spot = m_dice.oneOf(buttons)->boxInWindow().centre();
    m_game.tap(spot);
    if (m_dice.chance(10)) m_game.tap(spot);
}

void Monkey::misbehave() {
    // Cases with two labels are twice as likely as single ones, and the default takes 9, 10 and
    // 11. Absences and changes of the wall clock can be negative, so time may also run backwards.
    switch (m_dice.below(12)) {
        case 0: return m_game.away(m_dice.chance(80) ? anyStretchOfTime() : -anyStretchOfTime());
        case 1: return wallClock::advance(anyStretchOfTime() * m_dice.between(-1, 1));
        case 2:
        case 3: return m_game.back();
        case 4:
        case 5: return m_host.surprise();
        case 6: return holdFinger();
        case 7:
        case 8: {
            // Rolled in its own statement, so that the order of the dice, and with it the drag a
            // seed gives, does not depend on the compiler.
            const Vec2 from = anywhere();
            return m_game.drag(from, anywhere());
        }
        default: return m_game.tap(anywhere());
    }
}

// The screen may change under a finger that stays down.
void Monkey::holdFinger() {
    const std::vector<Widget*> buttons = buttonsInReach();
    const Vec2 spot = buttons.empty() ? anywhere() : m_dice.oneOf(buttons)->boxInWindow().centre();
    // Goes to the stage directly, to leave the host and the frames time to act between the start
    // of the touch and its end.
    stage().touch(TouchEvent::Began, spot);
    if (m_dice.chance(30)) m_game.back();
    pause(m_dice.between(0, 3));
    stage().touch(m_dice.chance(80) ? TouchEvent::Ended : TouchEvent::Cancelled, spot);
}

Vec2 Monkey::anywhere() {
    return {m_dice.between(0, windowSize().width), m_dice.between(0, windowSize().height)};
}

// Picks a bound first and then a time below it; a single roll up to 40 days would hardly ever give
// a few seconds.
double Monkey::anyStretchOfTime() {
    return m_dice.between(0, m_dice.oneOf(kStretchesOfTime));
}

}  // namespace drive
