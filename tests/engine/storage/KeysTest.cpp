/*
 * Checks that keys keep their values and types through reopening, crashes, damage and full disks.
 * A fixture opens a store in a folder of its own; a derived one fills it with a fixed set of keys,
 * harms the closed file in many ways and compares what each start reads with that set. A damaged
 * store has to be kept aside byte for byte, and the keys salvaged from it must read the same at
 * the next start. Tests close the store before they touch its files, since a close folds the log
 * in.
 */
#include "engine/storage/Keys.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <functional>
#include <map>
#include <ranges>

#include "engine/core/Log.h"
#include "tests/engine/FullDisk.h"
#include "tests/engine/ScratchFolder.h"

using namespace engine;

namespace {

constexpr std::size_t kPage = 4096;

using Stored = std::map<std::string, keys::Value>;

// Enough keys of each kind to fill several pages, and a text that spills over pages of its own.
Stored playerKeys() {
    // At 6000 bytes this text doesn't fit in a page of 4096. Its capital letter also sorts it
    // before the other names, so the last entries of the map are key147 to key149.
    Stored stored{{"Stage_level_plist", std::string(6000, '7')}};
    for (int i = 0; i < 150; ++i) {
        const std::string name = format("key%03d", i);
        // key000 is true, key001 is 1 * 7919 - 500000 = -492081 and key002 is "cc". The numbers
        // have both signs, and key080 and key149 are texts of 80 % 40 = 0 and 149 % 40 = 29
        // characters, so an empty text is covered too.
        switch (i % 3) {
            case 0: stored[name] = i % 2 == 0; break;
            case 1: stored[name] = i * 7919 - 500000; break;
            default: stored[name] = std::string(i % 40, static_cast<char>('a' + i % 26));
        }
    }
    return stored;
}

void store(const Stored& stored) {
    for (const auto& [name, value] : stored) keys::set(name, value);
}

struct Damage {
    std::string bytes;
    bool flipped = false;
};

// Copies of a store cut short, at many places and around each page's first byte, and copies with
// one bit flipped at many places. A store that is cut to nothing is a new one.
std::vector<Damage> damagedCopies(const std::string& sound) {
    std::vector<Damage> copies;
    for (std::size_t cut = 1; cut < sound.size(); cut += 197)
        copies.push_back({sound.substr(0, cut)});
    for (std::size_t page = kPage; page < sound.size(); page += kPage) {
        // Around the first boundary these are cuts at 4095, 4096 and 4097 bytes: a page short of a
        // byte, whole pages, and one stray byte.
        for (const std::size_t cut : {page - 1, page, page + 1})
            copies.push_back({sound.substr(0, cut)});
    }
    for (std::size_t at = 0; at < sound.size(); at += 71) {
        std::string flipped = sound;
        // As 71 is odd, the flipped bit takes each of the eight positions in turn: bit 0 of byte
        // 0, bit 7 of byte 71, bit 6 of byte 142.
        flipped[at] ^= static_cast<char>(1 << at % 8);
        copies.push_back({flipped, true});
    }
    return copies;
}

class KeysTest : public ::testing::Test {
protected:
    KeysTest() { keys::open(path); }
    ~KeysTest() override { keys::close(); }

    ScratchFolder folder;
    const std::string path = folder.path("keys.db");
};

TEST_F(KeysTest, ValuesComeBackWithTheirTypes) {
    // The length is given because the text holds a zero byte, at which a plain C string would end.
    // The quote and the byte 0xff check that the text is stored as it is.
    const std::string odd("12\0\xff'", 5);
    keys::setBool("on", true);
    keys::setInt("coins", -7);
    keys::setText("odd", odd);
    keys::setText("number", "12");
    // Opening again makes the values come from the file.
    keys::open(path);
    EXPECT_EQ(keys::get("on"), keys::Value(true));
    EXPECT_EQ(keys::getInt("coins"), -7);
    EXPECT_EQ(keys::getText("odd"), odd);
    // A text isn't read as a number, even when it holds digits, so the fallback is returned.
    EXPECT_EQ(keys::getInt("number", 5), 5);
    EXPECT_EQ(keys::getInt("unset", 5), 5);
}

TEST_F(KeysTest, AChangeIsWrittenAtOnceAndAnUnchangedValueIsNot) {
    keys::setInt("coins", 1);
    const auto written = files::read(path + "-wal");
    keys::setInt("coins", 1);
    EXPECT_EQ(files::read(path + "-wal"), written);

    // What a crash at this moment would leave behind.
    folder.write("crashed.db", *files::read(path));
    folder.write("crashed.db-wal", *written);
    keys::open(folder.path("crashed.db"));
    EXPECT_EQ(keys::getInt("coins"), 1);
}

TEST_F(KeysTest, ADamagedStoreIsSetAsideAndStartedAnew) {
    keys::close();
    const std::string sound = *files::read(path);
    // With 0 the whole file is noise. With half the size, the header and the first pages are sound
    // and the noise starts later, so the damage can't be seen from the header.
    for (const std::size_t intact : {std::size_t{0}, sound.size() / 2}) {
        const std::string damaged = sound.substr(0, intact) + std::string(sound.size(), 'x');
        folder.write("keys.db", damaged);
        keys::open(path);
        keys::setInt("coins", 3);
        // Opening a second time shows that the new store is sound itself and isn't set aside in
        // turn.
        keys::open(path);
        EXPECT_EQ(keys::getInt("coins"), 3);
        keys::close();
        EXPECT_TRUE(files::read(path + ".damaged") == damaged);
        std::filesystem::remove(path + ".damaged");
    }
}

// Each start on a damaged store reads every key as it was, or keeps the store aside as it is and
// goes on with the keys that could still be read. No key ever reads otherwise.
class DamagedKeysTest : public KeysTest {
protected:
    // Tries each damaged copy of the store now at path, together with the log if one is given. If
    // nothing was set aside, the start has to have read every key correctly. Otherwise the files
    // kept must equal the ones written, no key may have a wrong value, and a second start must
    // lose exactly as many keys as the first. Callers put the sound store in place beforehand.
    void expectEachStartKeepsOrSetsAside(const std::string& log = "") {
        keys::close();
        int partlySalvaged = 0;
        for (const auto& [damaged, flipped] : damagedCopies(*files::read(path))) {
            folder.write("keys.db", damaged);
            // Written anew for each copy, because the start and the close before it have used up
            // the log.
            if (!log.empty()) folder.write("keys.db-wal", log);
            std::filesystem::remove(path + "-shm");
            keys::open(path);
            const auto [lost, wrong] = differences();
            keys::close();
            const auto aside = files::read(path + ".damaged");
            if (!aside) {
                EXPECT_EQ(lost + wrong, 0) << damaged.size() << (flipped ? " flipped" : " cut");
                continue;
            }
            EXPECT_TRUE(*aside == damaged) << damaged.size();
            EXPECT_TRUE(log.empty() || files::read(path + ".damaged-wal") == log);
            EXPECT_EQ(wrong, 0) << damaged.size() << (flipped ? " flipped" : " cut");
            keys::open(path);
            EXPECT_EQ(differences().first, lost) << damaged.size();
            // Counts the copies that lost some of the 151 keys but not all. Without one, the test
            // would also pass if the salvage gave up on the whole store at the first damage.
            partlySalvaged += lost > 0 && lost < std::ssize(stored);
            keys::close();
            for (const char* ending : {".damaged", ".damaged-wal"})
                std::filesystem::remove(path + ending);
        }
        EXPECT_GT(partlySalvaged, 0);
    }

    // The keys that read as unset, and those that read otherwise.
    std::pair<int, int> differences() const {
        int lost = 0;
        int wrong = 0;
        for (const auto& [name, value] : stored) {
            const auto read = keys::get(name);
            lost += !read;
            // Values compare with their kind, so a true that came back as the number 1 would count
            // as wrong.
            wrong += read && *read != value;
        }
        return {lost, wrong};
    }

    Stored stored = playerKeys();
};

TEST_F(DamagedKeysTest, AClosedStore) {
    store(stored);
    expectEachStartKeepsOrSetsAside();
}

TEST_F(DamagedKeysTest, AStoreWithTheLogThatAKillLeaves) {
    store(stored);
    // Folds the log into the store, so that the log read below holds what the three changes write
    // and little else.
    keys::open(path);
    // Changes to a few keys, so that the log holds some of the pages and the store the others.
    for (auto& [name, value] : stored | std::views::drop(stored.size() - 3)) value = name;
    store(stored);
    const std::string log = *files::read(path + "-wal");
    const std::string folded = *files::read(path);
    keys::close();
    // The close has folded the log into the store. Putting the earlier bytes back makes the store
    // need its log again.
    folder.write("keys.db", folded);
    expectEachStartKeepsOrSetsAside(log);
}

// Stores from before the rows were summed take their sums as they are opened.
TEST_F(DamagedKeysTest, AStoreMadeBeforeItsRowsWereSummed) {
    keys::close();
    std::filesystem::remove(path);
    sqlite3* old = nullptr;
    sqlite3_open(path.c_str(), &old);
    sqlite3_exec(old,
                 "CREATE TABLE keys (name TEXT PRIMARY KEY, kind INTEGER, value) WITHOUT ROWID",
                 nullptr, nullptr, nullptr);
    sqlite3_stmt* insert = nullptr;
    sqlite3_prepare_v2(old, "INSERT INTO keys VALUES (?, ?, ?)", -1, &insert, nullptr);
    for (const auto& [name, value] : stored) {
        sqlite3_bind_text(insert, 1, name.c_str(), -1, SQLITE_TRANSIENT);
        // The kind is the index of the value's type within keys::Value, so reordering those types
        // would change what this old store says.
        sqlite3_bind_int(insert, 2, static_cast<int>(value.index()));
        if (const auto* text = std::get_if<std::string>(&value)) {
            sqlite3_bind_text(insert, 3, text->c_str(), -1, SQLITE_TRANSIENT);
        } else {
            const int* number = std::get_if<int>(&value);
            sqlite3_bind_int(insert, 3, number ? *number : std::get<bool>(value));
        }
        sqlite3_step(insert);
        // A statement has to be reset before it can take the values of the next row.
        sqlite3_reset(insert);
    }
    sqlite3_finalize(insert);
    sqlite3_close(old);

    keys::open(path);
    // Checked before any harm is done: taking the sums must not change a key. The damaged copies
    // are then made from the store as it is after that.
    EXPECT_EQ(differences(), std::make_pair(0, 0));
    expectEachStartKeepsOrSetsAside();
}

// Page 1 holds the store's header and where its table begins, but none of the keys.
TEST_F(DamagedKeysTest, AFirstPageThatIsDamagedLosesNoKey) {
    using Harm = std::function<void(std::string&)>;
    // SQLite keeps its magic string in bytes 0 to 15 and its page size in bytes 16 and 17. Rows
    // fill a page from its end, so the byte 20 before the end of page 1 lies in the description of
    // the table.
    const std::pair<const char*, Harm> harms[] = {
        {"zeroed", [](std::string& bytes) { std::fill_n(bytes.begin(), kPage, '\0'); }},
        {"its header flipped", [](std::string& bytes) { bytes[3] ^= 4; }},
        {"its page size flipped", [](std::string& bytes) { bytes[16] ^= 1; }},
        {"its table flipped", [](std::string& bytes) { bytes[kPage - 20] ^= 8; }},
        {"torn after a sector",
         [](std::string& bytes) { std::fill(bytes.begin() + 512, bytes.begin() + kPage, '\0'); }},
    };
    store(stored);
    keys::close();
    const std::string closed = *files::read(path);
    // And one with the log that a kill leaves, which holds the newest values of a few keys.
    keys::open(path);
    Stored newest = stored;
    for (auto& [name, value] : newest | std::views::drop(newest.size() - 3)) value = name;
    store(newest);
    const std::string killed = *files::read(path + "-wal");
    // Read while the changes are still in the log, so this store has the old values of the last
    // three keys and needs the log for the new ones.
    const std::string folded = *files::read(path);
    for (const auto& [sound, log, expected] :
         {std::tuple(closed, std::string(), stored), std::tuple(folded, killed, newest)}) {
        keys::close();
        // The comparison is made against this member, so it has to be the set that belongs to the
        // pair being tried.
        stored = expected;
        for (const auto& [harmName, harm] : harms) {
            const std::string name = log.empty() ? harmName : harmName + std::string(" with a log");
            std::string damaged = sound;
            harm(damaged);
            folder.write("keys.db", damaged);
            std::filesystem::remove(path + "-shm");
            if (!log.empty()) folder.write("keys.db-wal", log);
            keys::open(path);
            EXPECT_EQ(differences(), std::make_pair(0, 0)) << name;
            keys::close();
            EXPECT_TRUE(files::read(path + ".damaged") == damaged) << name;
            keys::open(path);
            EXPECT_EQ(differences(), std::make_pair(0, 0)) << name;
            keys::close();
            for (const char* ending : {".damaged", ".damaged-wal"})
                std::filesystem::remove(path + ending);
        }
    }
}

// A store that holds no keys beside one that was set aside is no new player: a full disk stopped
// the salvage, or the new store was lost since.
TEST_F(DamagedKeysTest, ASalvageThatCouldNotFinishIsFinishedAtTheNextStart) {
    // Opens and closes under the limit, so that the close can't finish the work with room that the
    // salvage lacked.
    const auto salvage = [this](rlim_t room) {
        const FullDisk full(room);
        keys::open(path);
        keys::close();
    };
    // Each of these leaves the damaged store under its kept name, with a store at path that is
    // missing, empty or unfinished. The next start has to notice this and read the kept one again.
    const std::pair<const char*, std::function<void()>> stops[] = {
        {"a full disk", [&] { salvage(0); }},
        {"a disk with room for a new store", [&] { salvage(4 * kPage); }},
        {"the new store lost",
         [&] {
             salvage(RLIM_INFINITY);
             std::filesystem::remove(path);
         }},
        {"the new store emptied",
         [&] {
             salvage(RLIM_INFINITY);
             folder.write("keys.db", "");
         }},
    };
    store(stored);
    keys::close();
    std::string damaged = *files::read(path);
    std::fill_n(damaged.begin(), kPage, '\0');
    for (const auto& [name, stop] : stops) {
        folder.write("keys.db", damaged);
        stop();
        testing::internal::CaptureStderr();
        keys::open(path);
        const std::string logged = testing::internal::GetCapturedStderr();
        EXPECT_EQ(differences(), std::make_pair(0, 0)) << name;
        EXPECT_THAT(logged, testing::HasSubstr(path + ".damaged, which was set aside")) << name;
        keys::close();
        // This start shows that the keys were really written to the new store.
        keys::open(path);
        EXPECT_EQ(differences(), std::make_pair(0, 0)) << name;
        keys::close();
        EXPECT_TRUE(files::read(path + ".damaged") == damaged) << name;
        EXPECT_FALSE(files::exists(path + ".damaged2")) << name;
        // The empty ending removes the store itself, so the next case starts without one.
        for (const char* ending : {"", ".damaged", "-wal", "-shm"})
            std::filesystem::remove(path + ending);
    }
}

TEST_F(KeysTest, ADamagedStoreAndItsLogTakeTheFirstNameThatNeitherFindsTaken) {
    keys::close();
    // The name ".damaged" is free, but its log's name is taken. Both files must move on to
    // ".damaged2" together, since SQLite finds a log by the name of its store with "-wal" added.
    folder.write("keys.db.damaged-wal", "the log of an earlier one");
    folder.write("keys.db", std::string(kPage, 'x'));
    folder.write("keys.db-wal", "its log");
    keys::open(path);
    keys::close();
    EXPECT_EQ(files::read(path + ".damaged2"), std::string(kPage, 'x'));
    EXPECT_EQ(files::read(path + ".damaged2-wal"), "its log");
    EXPECT_EQ(files::read(path + ".damaged-wal"), "the log of an earlier one");
    EXPECT_FALSE(files::exists(path + ".damaged"));
}

TEST_F(KeysTest, AFullDiskLosesNothingOnceThereIsRoomAgain) {
    {
        const FullDisk full;
        keys::setInt("coins", 9);
    }
    // The value is still known although it could not be written. Once there is room it has to
    // reach the store, which the reopening below checks.
    EXPECT_EQ(keys::getInt("coins"), 9);
    keys::setInt("lives", 2);
    keys::open(path);
    EXPECT_EQ(keys::getInt("coins"), 9);
}

TEST_F(KeysTest, AStoreThatCannotBeWrittenIsStillReadAndLeftInPlace) {
    keys::setInt("coins", 9);
    keys::close();
    {
        const FullDisk full;
        keys::open(path);
        keys::setInt("lives", 2);
    }
    EXPECT_EQ(keys::getInt("coins"), 9);
    EXPECT_EQ(keys::getInt("lives"), 2);
    // A store that can't be written is not a damaged one, so it must not be set aside.
    EXPECT_FALSE(files::exists(path + ".damaged"));
}

}  // namespace
