/*
 * Turns the local wall clock into date codes and seconds of the day, and compares them with codes
 * kept in the store. The current date comes from getTodayDays, and the keyed methods differ mainly
 * in what an unset key reads as. Nothing is cached, so a change of clock or time zone shows at the
 * next call.
 */
#include "Classes/utils/TimeRecorder.h"

#include <chrono>

#include "Classes/utils/MyUtils.h"
#include "Classes/utils/StoreKeys.h"
#include "engine/core/Clock.h"

namespace {

constexpr int kCodesPerYear = 1000;
constexpr int kFirstTmYear = 1900;
constexpr int kUnset = -1;

int daysInYear(int year) {
    return std::chrono::year(year).is_leap() ? 366 : 365;
}

}  // namespace

int TimeRecorder::getTodayDays() {
    const std::tm now = wallClock::localTime();
    return (now.tm_year + kFirstTmYear) * kCodesPerYear + now.tm_yday + 1;
}

int TimeRecorder::getCurrentYear() {
    return wallClock::localTime().tm_year + kFirstTmYear;
}

int TimeRecorder::getCurTime() {
    const std::tm now = wallClock::localTime();
    return now.tm_hour * kSecondsPerHour + now.tm_min * kSecondsPerMinute + now.tm_sec;
}

int TimeRecorder::GetRemainingTime() {
    return kSecondsPerDay - getCurTime();
}

void TimeRecorder::recordCurrentDate(const std::string& key) {
    keys::setInt(key, getTodayDays());
}

bool TimeRecorder::isSameDate(const std::string& key) {
    // No real day has the fallback's code, since days count from 1, so an unset key reads as
    // another day.
    return keys::getInt(key, key::kNoDate) == getTodayDays();
}

bool TimeRecorder::beginsDay(const std::string& key) {
    if (isSameDate(key)) return false;
    recordCurrentDate(key);
    return true;
}

int TimeRecorder::getActiveDays(const std::string& key) {
    return keys::getInt(key, kUnset);
}

void TimeRecorder::saveActiveDays(const std::string& key, int dateCode) {
    keys::setInt(key, dateCode);
}

int TimeRecorder::GetActiveEndSeconds(const std::string& key) {
    const std::int64_t days = std::int64_t{getActiveDays(key)} - getTodayDays();
    return static_cast<int>(days * kSecondsPerDay + GetRemainingTime());
}

int TimeRecorder::getLastDate(const std::string& key) {
    const int stored = keys::getInt(key);
    if (stored == 0) recordCurrentDate(key);
    const int year = stored / kCodesPerYear;
    if (year == getCurrentYear()) return getTodayDays() - stored;
    if (year != getCurrentYear() - 1) return kUnset;
    // Across New Year the codes jump, so this adds today's day to what was left of last year: from
    // 2023364 to 2024002 is 2 + 365 - 364 = 3.
    return getTodayDays() % kCodesPerYear + daysInYear(year) - stored % kCodesPerYear;
}

int TimeRecorder::getUserPropertyDay(const std::string& key) {
    const int stored = getActiveDays(key);
    return stored == kUnset ? kUnset : static_cast<int>(std::int64_t{getTodayDays()} - stored);
}

int TimeRecorder::getTotalDays(int yearOffset, int month, int day) {
    const int year = getCurrentYear() + yearOffset;
    std::tm date{};
    date.tm_year = year - kFirstTmYear;
    date.tm_mon = month - 1;
    date.tm_mday = day;
    date.tm_isdst = -1;
    // Called for what it fills in: tm_yday, counted from 0. 30 December 2023 gives 363, hence
    // 2023363.
    std::mktime(&date);
    return year * kCodesPerYear + date.tm_yday;
}

int TimeRecorder::getActiveTime(int field, const std::string& date) {
    constexpr std::size_t kMonthAt = 4, kDayAt = 6, kLongestDay = 7;
    // Keeps substr from throwing on a start past the end. "20231230" splits into 2023, 12 and 30.
    if (date.size() < kDayAt) return 0;
    switch (field) {
        case kYear: return MyUtils::toInt(date.substr(0, kMonthAt));
        case kMonth: return MyUtils::toInt(date.substr(kMonthAt, kDayAt - kMonthAt));
        case kDay: return MyUtils::toInt(date.substr(kDayAt, kLongestDay));
        default: return 0;
    }
}
