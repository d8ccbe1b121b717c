/*
 * Checks that a file and the keys changed in one transaction reach the disk together or not at
 * all. The helpers store the same text in a key and in a file, then start again and report both,
 * so a half-written unit shows as two different words. Setting the writable folder stands for a
 * start of the game: it opens the keys and settles what the last run left unfinished.
 */
#include "engine/storage/Transaction.h"

#include <gtest/gtest.h>

#include "engine/storage/Keys.h"
#include "tests/engine/FullDisk.h"
#include "tests/engine/ScratchFolder.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

class TransactionTest : public ::testing::Test {
protected:
    TransactionTest() {
        restart();
        store("old");
    }
    ~TransactionTest() override { keys::close(); }

    void restart() { files::setWritableFolder(folder.path("")); }
    // The unit ends as this returns, and both changes are written then, unless a caller holds a
    // transaction of its own.
    void store(const std::string& text) {
        const Transaction unit;
        files::replace(path, text);
        keys::setText("key", text);
    }
    // The key and the file, as the next run finds them.
    std::string afterRestart() {
        restart();
        return keys::getText("key") + " " + files::read(path).value_or("none");
    }

    // Leaves things as a kill just before the rename would: a folder in the file's place stops it.
    void storeWithoutRename(const std::string& text) {
        fs::remove(path);
        fs::create_directory(path);
        store(text);
        // Closed while the folder still stands in the way, so this run gets no later chance to do
        // the rename.
        keys::close();
        fs::remove(path);
    }

    ScratchFolder folder;
    const std::string path = folder.path("save.dat");
};

TEST_F(TransactionTest, NothingIsWrittenBeforeTheOutermostEnds) {
    const auto log = [&] { return files::read(folder.path("keys.db-wal")); };
    const auto before = log();
    {
        const Transaction outer;
        // The unit inside ends here but writes nothing. The key already reads as new, while the
        // file on disk stays old.
        store("new");
        EXPECT_EQ(keys::getText("key"), "new");
        EXPECT_EQ(files::read(path), "old");
        EXPECT_EQ(log(), before);
    }
    EXPECT_EQ(files::read(path), "new");
    EXPECT_NE(log(), before);
}

TEST_F(TransactionTest, TheNextStartCompletesAUnitWhoseKeysWereWritten) {
    storeWithoutRename("new");
    EXPECT_EQ(afterRestart(), "new new");
}

TEST_F(TransactionTest, TheNextStartDropsAUnitWhoseKeysWereNot) {
    keys::close();
    const std::string oldKeys = *files::read(folder.path("keys.db"));
    restart();
    storeWithoutRename("new");
    // With the older keys back, nothing vouches for the new file. It must not appear, and as the
    // helper removed the old one, "none" is due.
    folder.write("keys.db", oldKeys);
    EXPECT_EQ(afterRestart(), "old none");
}

TEST_F(TransactionTest, AFileThatWasReplacedBetweenRunsStays) {
    storeWithoutRename("new");
    folder.write("save.dat", "restored");
    EXPECT_EQ(afterRestart(), "new restored");
    fs::remove(path);
    // The unit was settled by the start before, so removing the file must not bring its content
    // back.
    EXPECT_EQ(afterRestart(), "new none");
}

// Room for the one half of a unit is no reason to write it without the other.
TEST_F(TransactionTest, AUnitThatDoesNotFitIsHeldBackWhole) {
    constexpr int kRoomForTheKeys = 100'000;
    const std::string large(2 * kRoomForTheKeys, 'x');
    // With 100 bytes the file's three characters fit but a page of keys doesn't. With 100,000 the
    // keys fit, but the file of 200,000 doesn't.
    for (const auto& [room, content] : {std::pair{100, "new"}, {kRoomForTheKeys, large.c_str()}}) {
        {
            const FullDisk full(room);
            {
                const Transaction unit;
                files::replace(path, content);
                keys::setText("key", "new");
            }
            // A later change must not carry the key of the held unit to the disk without its file.
            // Closing before the limit ends then drops that unit.
            keys::setInt("later", room);
            keys::close();
        }
        EXPECT_EQ(afterRestart(), "old old") << room;
    }
}

TEST_F(TransactionTest, WhatWasHeldBackIsWrittenOnceThereIsRoom) {
    {
        const FullDisk full;
        store("new");
    }
    // This unrelated change comes after the limit has ended, and the held unit is written by the
    // time it returns.
    keys::setInt("later", 1);
    EXPECT_EQ(files::read(path), "new");
    EXPECT_EQ(afterRestart(), "new new");
}

}  // namespace
