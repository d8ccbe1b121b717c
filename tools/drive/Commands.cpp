/*
 * Turns one line of text into a command call and its JSON answer. runCommand takes the first word
 * as the name, looks it up in one merged table and passes on the remaining words as Arguments,
 * which the command consumes from the left. A Refusal thrown on the way becomes the error answer.
 */
#include "tools/drive/Commands.h"

#include <charconv>
#include <cmath>

namespace drive {
namespace {

constexpr std::string_view kBlanks = " \t\r";

std::string_view trimmed(std::string_view text) {
    text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
    // For blank text find_last_not_of gives npos, and adding 1 wraps it to 0: the result is empty.
    return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

template <class Number>
std::optional<Number> parsed(std::string_view word) {
    Number value{};
    const auto [end, error] = std::from_chars(word.begin(), word.end(), value);
    // The whole word must be used up, so "12x" fails; from_chars also reads "inf" and "nan", which
    // isfinite turns away.
    if (error != std::errc() || end != word.end() || !std::isfinite(value)) return std::nullopt;
    return value;
}

template <class Number>
Number required(const std::string& word) {
    if (const auto value = parsed<Number>(word)) return *value;
    throw Refusal("not a fitting number: " + word);
}

CommandTable allCommands() {
    CommandTable all;
    for (auto table :
         {inputCommands, hostCommands, gameCommands, boardCommands, popupCommands, screenCommands})
        all.merge(table());
    return all;
}

}  // namespace

// Only a view is kept: the line must outlive this object.
Arguments::Arguments(std::string_view line) : m_rest(trimmed(line)) {}

bool Arguments::startsWithNumber() const {
    return parsed<double>(m_rest.substr(0, m_rest.find_first_of(kBlanks))).has_value();
}

std::string Arguments::word() {
    if (empty()) throw Refusal("an argument is missing");
    const std::string word(m_rest.substr(0, m_rest.find_first_of(kBlanks)));
    m_rest = trimmed(m_rest.substr(word.size()));
    return word;
}

double Arguments::number() {
    return required<double>(word());
}

int Arguments::integer() {
    return required<int>(word());
}

engine::Vec2 Arguments::point() {
    const double x = number();
    return {x, number()};
}

std::string Arguments::rest() {
    return std::string(std::exchange(m_rest, {}));
}

Json runCommand(Driver& game, std::string_view line) {
    static const CommandTable commands = allCommands();
    try {
        Arguments arguments(line);
        const std::string name = arguments.word();
        const auto command = commands.find(name);
        if (command == commands.end()) throw Refusal("unknown command: " + name);
        // A refusal drops this object, along with any fields already filled in.
        Json answer{{"ok", true}};
        command->second(game, arguments, answer);
        return answer;
    } catch (const Refusal& refusal) {
        return {{"ok", false}, {"error", refusal.what()}};
    }
}

}  // namespace drive
