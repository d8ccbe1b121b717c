/*
 * Formats seconds left as text, dropping the larger units as they run out. The thresholds are
 * strict, so a span of exactly one unit is still written in the smaller one.
 */
#include "Classes/layer/widgets/Countdowns.h"

#include "Classes/Prelude.h"
#include "Classes/utils/TimeRecorder.h"

namespace {

int minutesOfHour(int seconds) {
    return seconds % kSecondsPerHour / kSecondsPerMinute;
}

}  // namespace

std::string minutesText(int seconds) {
    // Minutes don't wrap at the hour: 3600 gives "60:00", which is also what `resetText` shows at
    // exactly one hour.
    return format("%02d:%02d", seconds / kSecondsPerMinute, seconds % kSecondsPerMinute);
}

std::string clockText(int seconds) {
    return format("%02d:%02d:%02d", seconds / kSecondsPerHour, minutesOfHour(seconds),
                  seconds % kSecondsPerMinute);
}

std::string freshInText(int seconds) {
    return "Fresh in : " + clockText(seconds);
}

std::string resetText(int seconds) {
    return "Reset:" + (seconds > kSecondsPerHour ? clockText(seconds) : minutesText(seconds));
}

std::string eventCountdownText(int seconds) {
    if (seconds > kSecondsPerDay) {
        // The day is a fixed 1, which suits less than two days left: 97200 seconds give "1d3h".
        return format("1d%dh", (seconds - kSecondsPerDay) / kSecondsPerHour);
    }
    if (seconds > kSecondsPerHour) {
        return format("%dh%dm", seconds / kSecondsPerHour, minutesOfHour(seconds));
    }
    return minutesText(seconds);
}
