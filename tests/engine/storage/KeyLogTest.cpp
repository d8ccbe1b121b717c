/*
 * Checks what opening the key store makes of an SQLite write-ahead log that is damaged, stale or
 * gone. The fixture builds a store in which the steps read -1, logs a change to each step, and
 * copies both files while the store is still open. A test then harms the copied log, writes the
 * pair back and opens it, comparing the keys, the files kept aside and the text on stderr. The
 * store has to be closed whenever its files are replaced.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <optional>

#include "engine/core/Log.h"
#include "engine/storage/Keys.h"
#include "tests/engine/FullDisk.h"
#include "tests/engine/ScratchFolder.h"

using namespace engine;
using testing::HasSubstr;

namespace {

// An SQLite log starts with a header of 32 bytes. Each frame after it has a header of 24 bytes and
// then one whole page, here of 4096 bytes.
constexpr std::size_t kHeader = 32;
constexpr std::size_t kFrame = 24 + 4096;
constexpr int kSteps = 6;

std::string stepName(int step) {
    return format("step%d", step);
}

// Where the page of a frame begins, with frames counted from 0: frame 2 gives 32 + 2 * 4120 + 24 =
// 8296. The frame's own header starts 24 bytes before that.
std::size_t pageOf(int frame) {
    return kHeader + frame * kFrame + 24;
}

// What a kill leaves of a sitting that changed a key a frame apart: the store, and a log of one
// frame for each change.
class KeyLogTest : public ::testing::Test {
protected:
    // The steps start as -1 in the store itself, so a step whose change is lost with the log reads
    // as -1 and not as unset.
    KeyLogTest() {
        keys::open(path);
        for (int i = 0; i < 150; ++i) keys::setInt(format("key%03d", i), i);
        for (int step = 0; step < kSteps; ++step) keys::setInt(stepName(step), -1);
        // Folds the log into the store.
        keys::open(path);
    }
    ~KeyLogTest() override { keys::close(); }

    // Step n gets the value n. Since the log holds whole pages, a later frame of the same page
    // repeats the changes made before it.
    void changeEachStep(int from = 0) {
        for (int step = from; step < kSteps; ++step) keys::setInt(stepName(step), step);
    }

    // The copies must be taken before the close, because a close folds the log into the store and
    // removes it.
    void keepWhatAKillLeaves() {
        store = *files::read(path);
        log = *files::read(path + "-wal");
        keys::close();
    }

    // Starts on the store and `damaged` as its log, and gives what was logged.
    std::string startWith(const std::string& damaged) {
        folder.write("keys.db", store);
        folder.write("keys.db-wal", damaged);
        // The -shm file is SQLite's index of the log. One left from another log would not match
        // the frames written here.
        std::filesystem::remove(path + "-shm");
        testing::internal::CaptureStderr();
        keys::open(path);
        return testing::internal::GetCapturedStderr();
    }

    // Declared before path, which is initialised from it, and destroyed after the destructor has
    // closed the store.
    ScratchFolder folder;
    const std::string path = folder.path("keys.db");
    std::string store;
    std::string log;
};

struct Damage {
    const char* name;
    std::function<void(std::string&)> damage;
    // Steps from this one on may read their older value.
    int firstUnsure;
    // And from this one on, must.
    int firstLost;
    const char* said;
};

TEST_F(KeyLogTest, ADamagedLogIsKeptAsideWithItsStoreAndEveryVerifiedFrameIsRead) {
    changeEachStep();
    keepWhatAKillLeaves();
    // The frame arithmetic below rests on this size: 32 + 6 * 4120 = 24752 bytes, one frame for
    // each step.
    ASSERT_EQ(log.size(), kHeader + kSteps * kFrame);

    // Frames count from 0 in pageOf but from 1 in the message, so harm to pageOf(2) is told as
    // frame 3. The sum of a frame fills the last 8 bytes of its header, hence pageOf(1) - 8.
    // Damage within a frame must cost no step, as the intact frames after it are still read. A cut
    // does cost steps: within frame 3 it leaves frames 0 to 2, so steps 3 to 5 read -1.
    const Damage damages[] = {
        {"a flipped bit in a frame's page", [](auto& log) { log[pageOf(2) + 3001] ^= 0x10; },
         kSteps, kSteps, "is damaged from frame 3 of 6 on"},
        {"a flipped bit in the sum that a frame holds", [](auto& log) { log[pageOf(1) - 8] ^= 1; },
         kSteps, kSteps, "is damaged from frame 2 of 6 on"},
        {"a zeroed run", [](auto& log) { log.replace(pageOf(1) + 100, 512, 512, '\0'); }, kSteps,
         kSteps, "is damaged from frame 2 of 6 on"},
        {"a frame copied over a later one",
         [](auto& log) { log.replace(pageOf(3) - 24, kFrame, log, pageOf(1) - 24, kFrame); },
         kSteps, kSteps, "is damaged from frame 4 of 6 on"},
        {"a flipped bit in the log's header", [](auto& log) { log[9] ^= 0x20; }, kSteps, kSteps,
         "has a damaged header"},
        {"a cut within the log's header", [](auto& log) { log.resize(20); }, 0, 0,
         "has a damaged header"},
        {"a cut within a frame", [](auto& log) { log.resize(pageOf(3) + 1000); }, 3, 3,
         "ends in a torn frame"},
        {"a torn last frame", [](auto& log) { log.resize(pageOf(5) + 2048); }, 5, 5,
         "ends in a torn frame"},
        {"a last frame of only its header", [](auto& log) { log.resize(pageOf(5)); }, 5, 5,
         "ends in a torn frame"},
    };
    for (const auto& [name, damage, firstUnsure, firstLost, said] : damages) {
        SCOPED_TRACE(name);
        std::string damaged = log;
        damage(damaged);
        const std::string logged = startWith(damaged);
        for (int step = 0; step < kSteps; ++step) {
            const int read = keys::getInt(stepName(step));
            // Below firstUnsure the new value is due and from firstLost on the old one. In
            // between, whatever was read passes here, and the next check still limits it to the
            // new or the old value. With the cut in frame 3, step 2 must give 2 and step 3 must
            // give -1.
            const int due = step < firstUnsure ? step : step >= firstLost ? -1 : read;
            EXPECT_EQ(read, due) << step;
            EXPECT_TRUE(read == step || read == -1) << step;
        }
        EXPECT_EQ(keys::getInt("key149"), 149);
        keys::close();
        EXPECT_TRUE(files::read(path + ".damaged") == store);
        EXPECT_TRUE(files::read(path + ".damaged-wal") == damaged);
        EXPECT_THAT(logged, HasSubstr(format("%s-wal %s", path.c_str(), said)));
        EXPECT_THAT(logged, HasSubstr("kept aside with its store as " + path + ".damaged;"));
        EXPECT_EQ(std::ranges::count(logged, '\n'), 1) << logged;
        // Kept copies would make the next round's files take another name, and the checks above
        // would then look at the wrong ones.
        for (const char* ending : {".damaged", ".damaged-wal"})
            std::filesystem::remove(path + ending);
    }
}

TEST_F(KeyLogTest, ADamagedLogMetOnAFullDiskStillGivesItsKeys) {
    changeEachStep();
    keepWhatAKillLeaves();
    std::string damaged = log;
    damaged[pageOf(1) + 100] ^= 1;
    folder.write("keys.db", store);
    folder.write("keys.db-wal", damaged);
    {
        // The keys have to be salvaged although the new store can't be written. They are read
        // below after the limit has ended but before the store is opened again.
        const FullDisk full;
        keys::open(path);
    }
    for (int step = 0; step < kSteps; ++step) EXPECT_EQ(keys::getInt(stepName(step)), step);
    EXPECT_EQ(keys::getInt("key149"), 149);
    EXPECT_TRUE(files::read(path + ".damaged-wal") == damaged);

    // The next start, with room, takes them again from the kept copy, read as it was then.
    keys::close();
    keys::open(path);
    for (int step = 0; step < kSteps; ++step) EXPECT_EQ(keys::getInt(stepName(step)), step);
    EXPECT_EQ(keys::getInt("key149"), 149);
    EXPECT_TRUE(files::read(path + ".damaged-wal") == damaged);
    // The second start must use the copy that is already kept, not set another one aside.
    EXPECT_FALSE(files::exists(path + ".damaged2"));
}

TEST_F(KeyLogTest, ALogThatALaterGenerationBeganOverIsReadAsItIs) {
    changeEachStep();
    sqlite3* other = nullptr;
    sqlite3_open(path.c_str(), &other);
    // RESTART copies the frames into the store and makes the next writer begin again at the log's
    // start. The file isn't shortened, so two new frames are followed by four old ones and the
    // size stays the same.
    ASSERT_EQ(sqlite3_exec(other, "PRAGMA wal_checkpoint(RESTART)", nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(other);
    // The log begins again, and the frames beyond the new ones are left from before.
    for (int step = 0; step < 2; ++step) keys::setInt(stepName(step), 10 + step);
    keepWhatAKillLeaves();
    ASSERT_EQ(log.size(), kHeader + kSteps * kFrame);

    // Old frames behind the new ones are normal and must cause no message. Steps 0 and 1 come from
    // the new frames as 10 and 11, the others from the store as 2 to 5.
    EXPECT_EQ(startWith(log), "");
    for (int step = 0; step < kSteps; ++step)
        EXPECT_EQ(keys::getInt(stepName(step)), step < 2 ? 10 + step : step) << step;
    keys::close();
    EXPECT_FALSE(files::exists(path + ".damaged"));

    // But an older frame copied over the last new one is damage.
    std::string damaged = log;
    // Frame 3 belongs to the older generation, so the new one now ends after frame 0. Step 0 still
    // reads 10 from the log, while step 1 falls back to the 1 that the checkpoint put in the
    // store.
    damaged.replace(pageOf(1) - 24, kFrame, log, pageOf(3) - 24, kFrame);
    EXPECT_THAT(startWith(damaged), HasSubstr("ends in a torn frame and was kept aside"));
    EXPECT_EQ(keys::getInt(stepName(0)), 10);
    EXPECT_EQ(keys::getInt(stepName(1)), 1);
    keys::close();
    EXPECT_TRUE(files::read(path + ".damaged-wal") == damaged);
}

TEST_F(KeyLogTest, AStartTellsOnceThatTheLogOfASittingThatWasNotClosedIsGone) {
    changeEachStep();
    // Both files are read while the store is open, so this copy is marked as in use and its steps
    // are still -1. The copy taken after the close has the log folded in.
    const std::string unclosed = *files::read(path);
    const std::string unclosedLog = *files::read(path + "-wal");
    keys::close();
    const std::string closed = *files::read(path);
    ASSERT_FALSE(files::exists(path + "-wal"));
    // The same store as it was before the sittings were marked in it.
    folder.write("older.db", unclosed);
    sqlite3* older = nullptr;
    sqlite3_open(folder.path("older.db").c_str(), &older);
    ASSERT_EQ(sqlite3_exec(older, "DROP TABLE IF EXISTS sitting", nullptr, nullptr, nullptr),
              SQLITE_OK);
    // Closing the last connection folds its log into older.db, so the file must be read after this
    // to include the dropped table.
    sqlite3_close(older);
    const std::string beforeMarks = *files::read(folder.path("older.db"));

    struct Start {
        const char* name;
        const std::string& store;
        // Without a value no log file is written, which is a different case from a log that exists
        // but is empty.
        std::optional<std::string> log;
        bool told;
        int lastStep;
    };
    const Start starts[] = {
        {"the log deleted after a sitting that was not closed", unclosed, std::nullopt, true, -1},
        {"the log emptied after a sitting that was not closed", unclosed, "", true, -1},
        {"the log intact after a sitting that was not closed", unclosed, unclosedLog, false,
         kSteps - 1},
        {"a store closed as the game exited", closed, std::nullopt, false, kSteps - 1},
        {"a store closed, with an empty log", closed, "", false, kSteps - 1},
        {"a store from before the marks, without its log", beforeMarks, std::nullopt, false, -1},
    };
    for (const auto& [name, store, log, told, lastStep] : starts) {
        SCOPED_TRACE(name);
        folder.write("keys.db", store);
        for (const char* ending : {"-wal", "-shm"}) std::filesystem::remove(path + ending);
        if (log) folder.write("keys.db-wal", *log);
        testing::internal::CaptureStderr();
        keys::open(path);
        const std::string logged = testing::internal::GetCapturedStderr();
        EXPECT_EQ(keys::getInt(stepName(kSteps - 1)), lastStep);
        EXPECT_EQ(keys::getInt("key149"), 149);
        // The loss can be told only from a mark in the store. The store without marks has lost its
        // steps too, yet it must open without a word.
        if (told) {
            EXPECT_THAT(logged, HasSubstr(path + " lost the log of a sitting that was not closed, "
                                                 "so the keys are as of an older state"));
            EXPECT_EQ(std::ranges::count(logged, '\n'), 1) << logged;
        } else {
            EXPECT_EQ(logged, "");
        }
        // The next start, after an exit, has nothing to tell.
        keys::close();
        testing::internal::CaptureStderr();
        keys::open(path);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
        keys::close();
    }
}

}  // namespace
