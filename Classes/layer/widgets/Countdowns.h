// How the screens write the time that is left.
#pragma once

#include <string>

// "59:59"
std::string minutesText(int seconds);
// "07:59:59"
std::string clockText(int seconds);
// "Fresh in : 07:59:59"
std::string freshInText(int seconds);
// "Reset:01:00:01", and without the hours once they are gone.
std::string resetText(int seconds);
// "1d3h", "5h20m" or "59:59"
std::string eventCountdownText(int seconds);
