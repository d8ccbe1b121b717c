/*
 * Counts play time in a single object that lives from `start` to `stop`. Its constructor loads the
 * counters from the store and sets a repeating tick, and `stop` writes the play seconds back
 * before deleting it. The stamp functions need no such object: they store the current time under a
 * key and later return the seconds since then.
 */
#include "Classes/utils/GlobalSchedule.h"

#include <utility>

#include "Classes/utils/Global.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"

using namespace engine;

namespace {

// Only logs and passes the result on, so the caller decides whether to continue.
bool expect(bool holds, const char* complaint) {
    if (!holds) logLine("Classes/utils/GlobalSchedule: assertion failed: %s", complaint);
    return holds;
}

// Counters and stamps are stored in 32 bits, and wrap.
int wrapped(std::int64_t seconds) {
    return static_cast<int>(seconds);
}

}  // namespace

GlobalSchedule::GlobalSchedule(float interval, float delay) {
    logLine("GlobalSchedule()");
    expect(!m_pSchedule, "Defined, cannot be defined repeatedly");
    m_playSeconds = key::playSeconds.get();
    m_dailySeconds = key::dailySeconds.get();
    m_tick = scheduler().every(
        interval, [this](float) { globalUpdate(); }, delay);
}

// The tick's callback holds `this`, so the task must end with the object.
GlobalSchedule::~GlobalSchedule() {
    logLine("~GlobalSchedule()");
    m_tick->end();
}

// The new object is built first, so a start over a running one is logged and then replaces it.
// Each tick adds 1, so the count is in seconds only with an interval of 1.
void GlobalSchedule::start(float interval, float delay) {
    delete std::exchange(m_pSchedule, new GlobalSchedule(interval, delay));
}

void GlobalSchedule::stop() {
    logLine("GlobalSchedule().stop()");
    const bool running = expect(m_pSchedule, "Undefined");
    key::playSeconds.set(running ? wrapped(m_pSchedule->m_playSeconds) : key::playSeconds.get());
    key::backgroundAt.set(now());
    delete std::exchange(m_pSchedule, nullptr);
}

void GlobalSchedule::setPlayTimes(int seconds) {
    if (m_pSchedule) m_pSchedule->m_playSeconds += seconds;
}

void GlobalSchedule::setDailyPlayTimes(int seconds) {
    logLine("GlobalSchedule().getMissionTimes()");
    if (expect(m_pSchedule, "Undefined")) m_pSchedule->m_dailySeconds += seconds;
}

int GlobalSchedule::now() {
    return wrapped(wallClock::now());
}

// Stays right after a stamp has wrapped: 2147483648 is stored as -2147483648, and 10 seconds later
// the difference of 4294967306 is cut back to 10.
int GlobalSchedule::getDailyPlayTimes(int stamp) {
    return wrapped(wallClock::now() - stamp);
}

void GlobalSchedule::Dailyreset() {
    setUserTime(key::dailyClaimedAt);
    Global::getInstance()->dailyStamp = key::dailyClaimedAt.get();
}

void GlobalSchedule::setUserTime(const std::string& key) {
    keys::setInt(key, now());
}

int GlobalSchedule::getUserTime(const std::string& key) {
    return getDailyPlayTimes(keys::getInt(key));
}

void GlobalSchedule::Taskyreset() {
    setUserTime(key::tasksResetAt);
}

int GlobalSchedule::getTaskPlayTimes() {
    return getUserTime(key::tasksResetAt);
}
