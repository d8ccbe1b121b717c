// The part of SDKUtil that reports what the player does.
#include <algorithm>

#include "Classes/sdk/SDKInterface.h"
#include "Classes/sdk/SDKUtil.h"
#include "Classes/utils/DataManager.h"
#include "Classes/utils/StoreKeys.h"
#include "Classes/utils/TimeRecorder.h"

using std::to_string;

namespace {

// Bounds the levels that are reported: 2000 still goes out, while 0 and 2001 are dropped by
// reportLevel without a trace.
constexpr int kLastReportedLevel = 2000;
constexpr int kFirstLevelOfARegular = 9;
// Counts the four characters of the "new-" or "old-" prefix too, so 27 are left for the name
// itself.
constexpr std::size_t kLongestCohort = 31;
constexpr const char* kEventCategories[] = {"bonus", "event", "use"};

// Tells two receivers about one level: the host's own level method, given as `tellHost`, and then
// Firebase. The result says whether the level was in range, which lets startLevel put a further
// event under the same limit.
bool reportLevel(int level, void (*tellHost)(const std::string&), const char* event) {
    if (level < 1 || level > kLastReportedLevel) return false;
    tellHost(to_string(level));
    SDKUtil::getInstance()->FirebaselogEvent(event, "level", to_string(level));
    return true;
}

}  // namespace

void SDKUtil::startLevel(int level) const {
    // The range check comes first, so the extra event cannot go out for a level that was not
    // reported. Level 8 sends "level_start" alone, level 9 sends both events, and level 2001 sends
    // neither.
    if (reportLevel(level, SDKInterface::startLevel, "level_start") &&
        level >= kFirstLevelOfARegular) {
        FirebaselogEvent("level_start_9_above", "level", to_string(level));
    }
}

void SDKUtil::finishLevel(int level) const {
    reportLevel(level, SDKInterface::finishLevel, "level_success");
}

void SDKUtil::failLevel(int level) const {
    reportLevel(level, SDKInterface::failLevel, "level_failed");
}

void SDKUtil::addUserEvent(const std::string& name, const std::string& value) const {
    SDKInterface::umUserEvent(name, value);
    // Matches anywhere in the name and minds the case: "reuse" counts because it holds "use", but
    // "Bonus" does not count.
    const auto isInName = [&](const char* word) { return name.find(word) != std::string::npos; };
    // The value travels as the second field, and the first is left empty.
    if (std::ranges::any_of(kEventCategories, isInName)) FirebaselogEvent(name, "", value);
}

// The Fire... methods and the level reports all end here. Fields that a caller leaves out reach
// the host as empty strings. The log line omits `third`, so the score of a "post_score" event does
// not show up in it.
void SDKUtil::FirebaselogEvent(const std::string& event, const std::string& first,
                               const std::string& second, const std::string& third) const {
    SDKInterface::firebaselogEvent(event, first, second, third);
    logLine("------FirebaseEvent:%s---%s---%s", event.c_str(), first.c_str(), second.c_str());
}

void SDKUtil::FireLevelUp(const std::string& name, int level) const {
    FirebaselogEvent("level_up", name, to_string(level));
}

void SDKUtil::FireEarnCurrency(const std::string& name, int amount) const {
    FirebaselogEvent("earn_virtual_currency", name, to_string(amount));
}

void SDKUtil::FireSpendCurrency(const std::string& name, const std::string& currency,
                                int price) const {
    FirebaselogEvent("spend_virtual_currency", name, currency, to_string(price));
}

void SDKUtil::FireTutorialBegan(int guide) const {
    FirebaselogEvent("tutorial_begin", to_string(guide));
}

void SDKUtil::FireTutorialComplete(int guide) const {
    FirebaselogEvent("tutorial_complete", to_string(guide));
}

void SDKUtil::FireSelectContent(const std::string& kind, const std::string& item) const {
    FirebaselogEvent("select_content", kind, item);
}

void SDKUtil::FirePostScore(const std::string& name, int level, int score) const {
    FirebaselogEvent("post_score", name, to_string(level), to_string(score));
}

void SDKUtil::dataPoint(const std::string& name) const {
    const int days = TimeRecorder::getLastDate(key::firstRunDate);
    // A negative count sends nothing at all. Otherwise the days are sent counting from 1, so 0
    // goes out as day 1.
    if (days < 0) return;
    const std::string cohort = (key::newPlayer.get() ? "new-" : "old-") + name;
    // The cut is made after the prefix is added, so the new or old mark survives. A name of 30
    // characters makes 34 with its prefix and loses its last three.
    SDKInterface::dataPoint(cohort.substr(0, kLongestCohort), days + 1,
                            DataManager::getInstance()->getMaxLv());
}

void SDKUtil::appsFlyerEvent(const std::string& event, const std::string& first,
                             const std::string& second) const {
    SDKInterface::appsFlyerEvent(event, first, second);
}

void SDKUtil::SetUserProperty(const std::string& value) const {
    SDKInterface::SetUserProperty(value);
}
