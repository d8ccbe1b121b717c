// Time, touches, keys and absences.
#include "tools/drive/Commands.h"
#include "tools/drive/Monkey.h"

namespace drive {
namespace {

// A leading number makes it a tap at a point; anything else is taken as the name of what to tap.
void tap(Driver& game, Arguments& arguments, Json&) {
    if (arguments.startsWithNumber()) {
        game.tap(arguments.point());
    } else {
        game.tap(arguments.word());
    }
}

void drag(Driver& game, Arguments& arguments, Json&) {
    // Read in a statement of its own: the order in which a call's arguments are evaluated is
    // unspecified, and the words have to be taken in the order they were written.
    const engine::Vec2 from = arguments.point();
    game.drag(from, arguments.point());
}

void monkey(Driver& game, Arguments& arguments, Json& answer) {
    game.requireLaunched();
    // Each command gets a new Monkey, so moods, counts of tries and the search clock start afresh.
    const Monkey::Report report = Monkey(game, game.nextSeed()).play(arguments.number());
    answer["stuck"] = report.stuck;
    answer["seen"] = report.seen;
    answer["outOfRange"] = report.outOfRange;
}

}  // namespace

CommandTable inputCommands() {
    return {
        {"launch", [](Driver& game, Arguments&, Json&) { game.launch(); }},
        {"start", [](Driver& game, Arguments&, Json&) { game.start(); }},
        {"wait", [](Driver& game, Arguments& arguments, Json&) { game.wait(arguments.number()); }},
        {"away", [](Driver& game, Arguments& arguments, Json&) { game.away(arguments.number()); }},
        {"back", [](Driver& game, Arguments&, Json&) { game.back(); }},
        {"tap", tap},
        {"drag", drag},
        {"monkey", monkey},
    };
}

}  // namespace drive
