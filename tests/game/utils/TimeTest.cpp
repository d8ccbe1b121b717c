/*
 * Runs the game and its time helpers under a virtual wall clock and checks what the passing of
 * time does to lives, unlimited periods, stored dates and play time. setClock() jumps to a local
 * time, game.wait() plays on and game.away() passes time in the background, so the same seconds
 * reach the timers by different routes. The lives tests compare key::life with
 * LifeSystem::timeNow, the seconds counted so far.
 */
#include "Classes/utils/Global.h"
#include "Classes/utils/GlobalSchedule.h"
#include "Classes/utils/LifeSystem.h"
#include "Classes/utils/TimeRecorder.h"
#include "android/AppInit.h"
#include "engine/core/Clock.h"
#include "tests/support/GameTest.h"

namespace {

// In local time, such as "2026-03-31 23:50".
void setClock(const char* time) {
    std::tm local{};
    ASSERT_TRUE(strptime(time, "%Y-%m-%d %H:%M", &local));
    // With -1, mktime() works out itself whether summer time holds on that date; the zero left by
    // local{} would claim that it does not and could shift a June time by an hour.
    local.tm_isdst = -1;
    wallClock::setVirtual(std::mktime(&local));
}

class LivesTest : public GameTest {
protected:
    LifeSystem* startWith(int lives) {
        launchWith();
        key::life.set(lives);
        return LifeSystem::getInstance();
    }
};

TEST_F(LivesTest, ALifeComesEveryTenMinutesAndTheClockRestsWhenFull) {
    const LifeSystem* lives = startWith(4);
    // A life takes 600 seconds, so the two waits end half a second before and after it.
    game.wait(599.5);
    EXPECT_EQ(key::life.get(), 4);
    game.wait(1);
    EXPECT_EQ(key::life.get(), 5);
    game.wait(5);
    EXPECT_EQ(lives->timeNow, 0);
}

TEST_F(LivesTest, TimeAwayIsCaughtUpOrStartsTheLivesAfresh) {
    const struct {
        const char *left, *back;
        // The clock is in seconds towards the next life. Each row leaves with 0 lives and 300
        // seconds: 27 minutes away make 300 + 1620 = 1920, which is three lives and 120 over.
        int lives, clock;
        bool unlimited = false, stillUnlimited = false;  // an hour of unlimited lives at leaving
    } absences[] = {
        {"2026-06-10 12:00", "2026-06-10 12:27", 3, 120},
        {"2026-06-10 23:55", "2026-06-11 00:01", 1, 60},
        {"2026-03-31 23:50", "2026-04-01 00:10", 2, 300},
        {"2028-02-29 23:50", "2028-03-01 00:10", 2, 300},
        {"2026-12-31 23:50", "2027-01-01 00:10", 2, 300},
        {"2028-02-28 23:50", "2028-03-01 00:10", 5, 0},
        {"2026-03-31 23:50", "2026-06-01 00:10", 5, 0},
        {"2025-06-10 12:00", "2026-06-10 12:01", 5, 0},
        {"2026-06-10 12:00", "2026-06-10 11:59", 5, 0},
        // From a month's last minute, the next day is a minute away and a later month is a month.
        {"2026-01-31 23:59", "2026-02-01 00:00", 0, 360},
        {"2026-01-31 23:59", "2026-02-01 00:00", 0, 60, true, true},
        {"2026-01-31 23:59", "2026-03-01 00:00", 5, 0},
        {"2026-01-31 23:59", "2026-03-01 00:00", 5, 0, true},
    };
    LifeSystem* lives = startWith(0);
    for (const auto& absence : absences) {
        SCOPED_TRACE(std::string(absence.left) + " to " + absence.back +
                     (absence.unlimited ? ", unlimited" : ""));
        setClock(absence.left);
        // This call takes in the jump to the moment of leaving. Lives and clock are set after it,
        // so that the second call sees the absence alone.
        lives->timeAndTime();
        key::life.set(0);
        lives->timeNow = 300;
        if (absence.unlimited) lives->setTwoHour(3600);
        setClock(absence.back);
        lives->timeAndTime();
        EXPECT_EQ(key::life.get(), absence.lives);
        EXPECT_EQ(lives->timeNow, absence.clock);
        EXPECT_EQ(lives->isTimeOne, !absence.stillUnlimited);
    }
}

TEST_F(LivesTest, EachSecondIsCountedOnceWhetherPlayedAwayOrStalled) {
    const LifeSystem* lives = startWith(0);
    const std::int64_t start = wallClock::now();
    for (int round = 0; round < 10; ++round) {
        game.wait(40.7);
        game.away(30);
    }
    // Slow frames, and single ones that stall, step the timers by a part of them only.
    for (const float frame : {0.3f, 0.5f, 0.7f}) {
        for (int i = 0; i < 200; ++i) stage().advance(frame);
    }
    for (int stall = 0; stall < 20; ++stall) {
        game.wait(5);
        stage().advance(1.5f);
    }
    wallClock::advance(200);
    game.wait(2);
    // Lives are turned back into seconds: 2 lives and 139 on the clock stand for 1339. Starting
    // from 0 leaves 3000 seconds before full lives would stop the count.
    EXPECT_NEAR(key::life.get() * 600 + lives->timeNow, wallClock::now() - start, 1);
}

TEST_F(LivesTest, ABoughtHourIsAWholeHour) {
    LifeSystem* lives = startWith(2);
    game.wait(100);
    wallClock::advance(550);  // in the store, with the game in the background
    // The 100 and 550 seconds before the purchase still count: 650 make one life, hence 3. The
    // second half hour adds to the first, so 30 seconds later 3570 of 3600 are left.
    lives->setTwoHour(1800);
    lives->setTwoHour(1800);
    EXPECT_EQ(key::life.get(), 3);
    game.away(30);
    EXPECT_NEAR(lives->secondsLeft(), 3570, 1);

    game.away(3560);
    EXPECT_FALSE(lives->isTimeOne);
    game.wait(12);
    EXPECT_TRUE(key::livesCounted.get());
    EXPECT_EQ(key::life.get(), 3);
}

TEST_F(LivesTest, AKilledGameLeavesAStampOfTheLastSecondItCounted) {
    setClock("2026-06-10 12:00");
    startWith(5);
    game.wait(120);
    // Full lives keep the clock at rest, so it starts here and reaches 20, while the stamp moves
    // on to 12:02:20.
    key::life.set(1);
    game.wait(20);
    EXPECT_EQ(key::stampMinute.get(), 2);
    EXPECT_NEAR(key::stampSecond.get(), TimeRecorder::getCurTime() % 60, 1);
    EXPECT_NEAR(key::lifeClock.get(), 20, 1);
}

TEST_F(LivesTest, AnUnlimitedPeriodRunsOnWhileTheGameIsClosed) {
    setClock("2026-06-10 13:25");
    key::stampHour.set(12);
    key::stampMinute.set(0);
    key::livesCounted.set(false);
    key::lifeClock.set(60);
    key::life.set(1);
    // Nothing is launched: the stored keys alone must give the answer. From 12:00 to 13:25 is 5100
    // seconds; the unlimited hour had 60 behind it and takes 3540, and the other 1560 make two
    // lives and 360 seconds.
    const LifeSystem* lives = LifeSystem::getInstance();
    EXPECT_TRUE(lives->isTimeOne);
    EXPECT_EQ(lives->life, 3);
    EXPECT_EQ(lives->timeNow, 360);
}

using TimeTest = GameTest;

TEST_F(TimeTest, DatesAreCountedAcrossTheNewYear) {
    setClock("2028-12-31 23:00");
    EXPECT_EQ(TimeRecorder::getTodayDays(), 2028366);
    EXPECT_FALSE(TimeRecorder::isSameDate("day"));
    EXPECT_EQ(TimeRecorder::getUserPropertyDay("day"), -1);
    EXPECT_EQ(TimeRecorder::getLastDate("day"), -1);
    EXPECT_TRUE(TimeRecorder::isSameDate("day"));
    EXPECT_EQ(TimeRecorder::GetActiveEndSeconds("day"), 3600);

    setClock("2029-01-02 00:00");
    EXPECT_EQ(TimeRecorder::getLastDate("day"), 2);
    EXPECT_EQ(TimeRecorder::getTotalDays(0, 1, 1), 2029000);
    // The first argument counts years from the present one, and January 1 is day 0 here, so
    // December 30 of 2030 gives 363.
    EXPECT_EQ(TimeRecorder::getTotalDays(1, 12, 30), 2030363);
    setClock("2030-01-02 00:00");
    EXPECT_EQ(TimeRecorder::getLastDate("day"), -1);
}

TEST_F(TimeTest, ADateTextIsReadByFieldAndAShortOneAsZero) {
    const auto fields = [](const char* date) {
        std::vector<int> all;
        for (int field : {1, 2, 3, 4}) all.push_back(TimeRecorder::getActiveTime(field, date));
        return all;
    };
    EXPECT_THAT(fields("20231230"), ElementsAre(2023, 12, 30, 0));
    EXPECT_THAT(fields("20231"), ElementsAre(0, 0, 0, 0));
    EXPECT_THAT(fields(""), ElementsAre(0, 0, 0, 0));
}

TEST_F(TimeTest, PlayTimeCountsAbsencesAndIsStoredAtExit) {
    // launchWith() leaves this key alone, and the sum at exit includes it: 1000 stored, 500 away
    // and the seconds run.
    key::playSeconds.set(1000);
    launchWith();
    GlobalSchedule::Dailyreset();
    game.wait(10);
    game.away(500);
    EXPECT_NEAR(GlobalSchedule::getDailyPlayTimes(Global::getInstance()->dailyStamp), 510, 1);
    pebblyAppExit();
    EXPECT_NEAR(key::playSeconds.get(), 1500 + game.secondsRun(), 1);
    EXPECT_EQ(key::backgroundAt.get(), wallClock::now());
    EXPECT_EQ(GlobalSchedule::m_pSchedule, nullptr);
}

}  // namespace
