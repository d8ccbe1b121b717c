// Counts the seconds played, for as long as the application runs, and keeps the epoch-second stamps
// of the daily reward, the daily quests and the timed offers.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Scheduler.h"

class GlobalSchedule {
public:
    // A daily reward is due once more than this has passed since the last.
    static constexpr int kDailyRewardSeconds = 28800;

    ~GlobalSchedule();

    static void start(float interval, float delay);
    static void stop();

    // Both add to their counter.
    static void setPlayTimes(int seconds);
    static void setDailyPlayTimes(int seconds);

    static int now();                         // epoch seconds
    static int getDailyPlayTimes(int stamp);  // seconds since the stamp
    static void Dailyreset();                 // starts a cycle of the daily reward
    static void setUserTime(const std::string& key);
    static int getUserTime(const std::string& key);  // seconds since `setUserTime`
    static void Taskyreset();
    static int getTaskPlayTimes();  // seconds since `Taskyreset`

    static inline GlobalSchedule* m_pSchedule = nullptr;

private:
    GlobalSchedule(float interval, float delay);
    void globalUpdate() { ++m_playSeconds; }

    std::int64_t m_playSeconds = 0;
    std::int64_t m_dailySeconds = 0;
    std::shared_ptr<engine::Task> m_tick;
};
