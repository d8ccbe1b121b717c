// The desktop player's command line.
#pragma once

#include <optional>
#include <span>
#include <string>

#include "engine/core/Geometry.h"

struct Options {
    static const char* const kUsage;

    // Throws std::invalid_argument, which says what is wrong.
    static Options parse(std::span<char* const> arguments);

    bool help = false;
    std::optional<std::string> dataFolder;
    std::optional<engine::Size> windowSize;
};
