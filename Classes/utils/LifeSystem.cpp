#include "Classes/utils/LifeSystem.h"

#include <algorithm>
#include <chrono>
#include <optional>

#include "Classes/app/Run.h"
#include "Classes/utils/Amounts.h"
#include "Classes/utils/StoreKeys.h"
#include "Classes/utils/TimeRecorder.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"

using namespace engine;

namespace {

// Ticks further apart than this mean that the frames stood still, as on a sleeping laptop.
constexpr int kLongestTickGap = 3;
// How far the clock may trail the wall, so that a tick a frame early or late neither holds nor
// skips a second.
constexpr int kTrail = 1;
// An absence across this many midnights, like a clock that was set back, starts the lives afresh.
constexpr int kFreshStartDays = 2;
constexpr int kDecember = 12;

struct Stamp {
    int year, month, day, hour, minute, second;

    static Stamp at(std::int64_t epochSeconds) {
        const std::tm time = wallClock::localTime(epochSeconds);
        return {time.tm_year + 1900, time.tm_mon + 1, time.tm_mday,
                time.tm_hour,        time.tm_min,     time.tm_sec};
    }

    static Stamp stored(const Stamp& unset) {
        return {key::stampYear.getOr(unset.year),     key::stampMonth.getOr(unset.month),
                key::stampDay.getOr(unset.day),       key::stampHour.getOr(unset.hour),
                key::stampMinute.getOr(unset.minute), key::stampSecond.getOr(unset.second)};
    }

    void store() const {
        key::stampYear.set(year);
        key::stampMonth.set(month);
        key::stampDay.set(day);
        key::stampHour.set(hour);
        key::stampMinute.set(minute);
        key::stampSecond.set(second);
    }

    std::chrono::year_month_day date() const { return std::chrono::year(year) / month / day; }

    std::int64_t secondOfDay() const {
        return std::int64_t{hour} * kSecondsPerHour + std::int64_t{minute} * kSecondsPerMinute +
               second;
    }
};

// Days are counted within a month, and from its last day to the next day.
std::int64_t daysBetween(const Stamp& from, const Stamp& to) {
    using std::chrono::sys_days;
    if (from.year == to.year && from.month == to.month) return std::int64_t{to.day} - from.day;
    if (from.year == to.year && from.month == kDecember) return 0;
    // A month's last day and the 1st of a later month are a month apart, not one night.
    const bool overnight = from.date() == sys_days(to.date()) - std::chrono::days(1);
    return overnight ? 1 : kFreshStartDays;
}

// Nothing when the lives start afresh.
std::optional<std::int64_t> secondsBetween(const Stamp& from, const Stamp& to) {
    const std::int64_t days = daysBetween(from, to);
    const std::int64_t seconds = days * kSecondsPerDay + to.secondOfDay() - from.secondOfDay();
    if (days < 0 || days == kFreshStartDays || seconds < 0) return std::nullopt;
    return seconds;
}

}  // namespace

LifeSystem* LifeSystem::getInstance() {
    return run::single<LifeSystem>([] { return new LifeSystem; });
}

LifeSystem::LifeSystem()
    : maxLife(key::maxLife.get()),
      life(key::life.get()),
      isTimeOne(key::livesCounted.get()),
      timeNow(amount::kSeconds.of(key::lifeClock.get())),
      timeOver(amount::kSeconds.of(key::unlimitedSeconds.get())) {
    if (key::livesNeverUsed.get()) {
        key::maxLife.set(key::maxLife.fallback);
        key::livesNeverUsed.set(false);
    }
    timeAndTime();
    key::life.set(key::life.getOr(key::maxLife.get()));
}

LifeSystem::~LifeSystem() {
    if (m_tick) m_tick->end();
}

void LifeSystem::timeAndTime() {
    const std::int64_t nowSeconds = wallClock::now();
    const Stamp now = Stamp::at(nowSeconds);
    if (const auto away = secondsBetween(Stamp::stored(now), now)) {
        count(*away);
        addLives(0);
    } else {
        timeNow = 0;
        isTimeOne = true;
        life = key::maxLife.get();
        key::life.set(life);
    }
    m_countedUpTo = nowSeconds;
    store();
    logLine("--------------%d-%d-%d-%d-%d-%d", now.year, now.month, now.day, now.hour, now.minute,
            now.second);

    // The part of a second that the old tick had gathered has just been counted.
    if (m_tick) m_tick->end();
    m_tick = scheduler().every(1, [this](float) { updata(); });
}

void LifeSystem::setTwoHour(int seconds) {
    timeAndTime();  // a purchase may arrive while the game is still in the background
    if (isTimeOne) timeNow = timeOver = 0;
    isTimeOne = false;
    timeOver = amount::kSeconds.plus(timeOver, seconds);
    key::unlimitedSeconds.set(timeOver);
    store();
}

// A second a tick while the frames keep up with the wall, and what they fell behind by when they
// are slow: the engine lets a long frame step its timers by a fraction of it only.
void LifeSystem::updata() {
    const std::int64_t now = wallClock::now();
    const std::int64_t behind = now - m_countedUpTo;
    if (behind > kLongestTickGap) return timeAndTime();
    life = key::life.get();
    if (isTimeOne && life == maxLife) {
        timeNow = 0;
        m_countedUpTo = now;
    } else if (behind > 0) {
        const std::int64_t seconds = std::max<std::int64_t>(1, behind - kTrail);
        count(seconds);
        m_countedUpTo += seconds;
    } else {
        m_countedUpTo = now;  // the wall has not moved on, or was set back a little
    }
    store();
}

void LifeSystem::count(std::int64_t seconds) {
    std::int64_t clock = timeNow + seconds;
    if (!isTimeOne && clock >= timeOver) {
        clock -= timeOver;
        isTimeOne = true;
    }
    if (isTimeOne && clock >= refillTime) {
        addLives(clock / refillTime);
        clock %= refillTime;
    }
    timeNow = static_cast<int>(clock);
}

void LifeSystem::addLives(std::int64_t lives) {
    const std::int64_t total = std::max<std::int64_t>(key::life.get() + lives, 0);
    life = static_cast<int>(std::min<std::int64_t>(total, maxLife));
    key::life.set(life);
}

// The stamp moves with every second that is counted, so that no catch-up counts one again, even
// after the process was killed.
void LifeSystem::store() {
    Stamp::at(m_countedUpTo).store();
    key::lifeClock.set(timeNow);
    key::livesCounted.set(isTimeOne);
}
