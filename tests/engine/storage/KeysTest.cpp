#include "engine/storage/Keys.h"

#include <gtest/gtest.h>

#include "tests/engine/FullDisk.h"
#include "tests/engine/ScratchFolder.h"

using namespace engine;

namespace {

class KeysTest : public ::testing::Test {
protected:
    KeysTest() { keys::open(path); }
    ~KeysTest() override { keys::close(); }

    ScratchFolder folder;
    const std::string path = folder.path("keys.db");
};

TEST_F(KeysTest, ValuesComeBackWithTheirTypes) {
    const std::string odd("12\0\xff'", 5);
    keys::setBool("on", true);
    keys::setInt("coins", -7);
    keys::setText("odd", odd);
    keys::setText("number", "12");
    keys::open(path);
    EXPECT_EQ(keys::get("on"), keys::Value(true));
    EXPECT_EQ(keys::getInt("coins"), -7);
    EXPECT_EQ(keys::getText("odd"), odd);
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
    for (const std::size_t intact : {std::size_t{0}, sound.size() / 2}) {
        const std::string damaged = sound.substr(0, intact) + std::string(sound.size(), 'x');
        folder.write("keys.db", damaged);
        keys::open(path);
        keys::setInt("coins", 3);
        keys::open(path);
        EXPECT_EQ(keys::getInt("coins"), 3);
        keys::close();
        EXPECT_TRUE(files::read(path + ".damaged") == damaged);
        std::filesystem::remove(path + ".damaged");
    }
}

TEST_F(KeysTest, AFullDiskLosesNothingOnceThereIsRoomAgain) {
    {
        const FullDisk full;
        keys::setInt("coins", 9);
    }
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
    EXPECT_FALSE(files::exists(path + ".damaged"));
}

}  // namespace
