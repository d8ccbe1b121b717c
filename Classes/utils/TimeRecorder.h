// Day arithmetic in local time over keys of the store. Its unit is the date code: year x 1000 + the
// day of the year, with 1 January as 1.
#pragma once

#include <string>

inline constexpr int kSecondsPerMinute = 60;
inline constexpr int kSecondsPerHour = 60 * kSecondsPerMinute;
inline constexpr int kSecondsPerDay = 24 * kSecondsPerHour;

class TimeRecorder {
public:
    // Fields of a date text, for `getActiveTime`.
    static constexpr int kYear = 1, kMonth = 2, kDay = 3;

    static int getTodayDays();  // today's date code
    static int getCurrentYear();
    static int getCurTime();        // seconds since midnight
    static int GetRemainingTime();  // seconds until midnight

    static void recordCurrentDate(const std::string& key);
    static bool isSameDate(const std::string& key);
    // Records today, and is true the first time that it is asked on a day.
    static bool beginsDay(const std::string& key);
    static int getActiveDays(const std::string& key);  // -1 when unset
    static void saveActiveDays(const std::string& key, int dateCode);
    // Seconds until the end of the day that the key holds.
    static int GetActiveEndSeconds(const std::string& key);
    // Days since the key's date; -1 unless that is in this year or the last. An unset key is given
    // today's date.
    static int getLastDate(const std::string& key);
    // Today's date code less the key's; -1 when unset.
    static int getUserPropertyDay(const std::string& key);

    // One less than the date code of that day.
    static int getTotalDays(int yearOffset, int month, int day);
    // A field of a date such as "20231230"; 0 for a text that is too short to be one.
    static int getActiveTime(int field, const std::string& date);
};
