/*
 * Reads the command line in one pass from left to right and throws at the first word it cannot
 * use. An option with a value also takes the word after it, and when an option is repeated the
 * last one wins. The words must not include the program's name.
 */
#include "desktop/Options.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>

namespace {

constexpr int kShortestSide = 100;
constexpr int kLongestSide = 8192;

engine::Size parseSize(const std::string& text) {
    int width = 0, height = 0;
    char excess;
    // The last conversion is there to fail: "540x960" fills two fields, but "540x960p" fills three
    // and is refused. Five digits at most keep the numbers within an int. Sides of exactly 100 and
    // 8192 are accepted.
    if (std::sscanf(text.c_str(), "%5dx%5d%c", &width, &height, &excess) != 2 ||
        std::min(width, height) < kShortestSide || std::max(width, height) > kLongestSide) {
        throw std::invalid_argument("'" + text + "' is no window size such as 540x960");
    }
    return engine::Size(width, height);
}

}  // namespace

const char* const Options::kUsage =
    R"(usage: pebblyflash [--data DIR] [--size WxH]

Plays Pebbly Flash. The mouse is the finger, and Esc is the back key.

  --data DIR   keep the player's progress in DIR, not in $XDG_DATA_HOME/pebblyflash
  --size WxH   open a window of this size, not one that fits the desktop
  --help       show this text
)";

Options Options::parse(std::span<char* const> arguments) {
    Options options;
    for (auto next = arguments.begin(); next != arguments.end();) {
        const std::string name = *next++;
        // Shares the iterator with the loop, so calling it uses up the next word, whatever that
        // is: "--data --help" names a folder called --help. An empty word counts as missing.
        const auto value = [&] {
            if (next == arguments.end() || **next == '\0') {
                throw std::invalid_argument(name + " needs a value");
            }
            return std::string(*next++);
        };
        if (name == "--help") {
            // Parsing goes on, so a bad word after --help is still refused.
            options.help = true;
        } else if (name == "--data") {
            options.dataFolder = value();
        } else if (name == "--size") {
            options.windowSize = parseSize(value());
        } else {
            throw std::invalid_argument("there is no option '" + name + "'");
        }
    }
    return options;
}
