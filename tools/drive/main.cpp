// pebbly-drive: the game without a window, one command a line. See docs/drive.md.
#include <cstdio>
#include <iostream>
#include <optional>

#include "tools/drive/Commands.h"

namespace {

constexpr const char* kUsage =
    "usage: pebbly-drive [--data DIR] [--overlay DIR] [--seed N] [--now EPOCH] [--size WxH]\n";

bool setOption(drive::Options& options, std::string_view name, const char* value) {
    // Catches trailing text: "12" converts one item and passes, while "12x" also fills this and
    // makes the count 2, so the value is refused.
    char excess;
    if (name == "--data") return !(options.data = value).empty();
    if (name == "--overlay") return !(options.overlay = value).empty();
    if (name == "--seed") return std::sscanf(value, "%u%c", &options.seed, &excess) == 1;
    if (name == "--now") return std::sscanf(value, "%ld%c", &options.now, &excess) == 1;
    int width = 0, height = 0;
    if (name != "--size" || std::sscanf(value, "%dx%d%c", &width, &height, &excess) != 2)
        return false;
    options.screen = {static_cast<float>(width), static_cast<float>(height)};
    // %d also accepts zero and negative sizes, so "0x600" parses but is refused here.
    return width > 0 && height > 0;
}

}  // namespace

int main(int count, char** words) {
    drive::Options options;
    for (int i = 1; i < count; i += 2) {
        // A name without a value is caught first, so words[i + 1] is never read past the last
        // argument.
        if (i + 1 == count || !setOption(options, words[i], words[i + 1])) {
            std::cerr << kUsage;
            return 2;
        }
    }
    // Declared outside the try so that the driver outlives it; the loop below uses it until input
    // ends.
    std::optional<drive::Driver> started;
    try {
        started.emplace(options);
    } catch (const drive::Refusal& refusal) {
        std::cerr << "pebbly-drive: " << refusal.what() << '\n';
        return 1;
    }
    drive::Driver& game = *started;
    for (std::string line; std::getline(std::cin, line);) {
        if (drive::Arguments(line).empty()) continue;
        const drive::Json answer = drive::runCommand(game, line);
        // Indent -1 keeps the answer on one line, and invalid UTF-8 is replaced instead of
        // throwing. std::endl flushes, so a caller on a pipe can wait for each answer.
        std::cout << answer.dump(-1, ' ', false, drive::Json::error_handler_t::replace)
                  << std::endl;
    }
}
