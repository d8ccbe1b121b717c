// The picture that stands for a level target, on the board, in the intro and in the level's popup.
#pragma once

#include <string>

struct TargetIcon {
    // The picture is empty for a code that has none.
    static TargetIcon of(int code);

    std::string picture{};
    // What makes it about as large as the others: on the board, in the intro and in flight.
    float scale = 1.2f;
    float introScale = 1.2f;
    float flightScale = 1.2f;
};
