// The files in tests/fuzz/fixtures: the fuzzers' seeds, and what once broke a reader.
#include <filesystem>
#include <iostream>

#include "engine/storage/Files.h"
#include "tests/fuzz/KeyStore.h"
#include "tests/fuzz/Readers.h"
#include "tests/support/MapTest.h"

namespace {

class FuzzFixturesTest : public MapTest {
protected:
    void replay(const std::string& folder, const std::function<void(const std::string&)>& read) {
        launchAt(1);
        for (const auto& file : std::filesystem::directory_iterator(PEBBLY_FIXTURES "/" + folder)) {
            std::cerr << file.path() << '\n';  // for when it crashes
            EXPECT_NO_THROW(read(files::read(file.path()).value())) << file.path();
        }
    }
};

TEST_F(FuzzFixturesTest, Levels) {
    replay("level", [this](const auto& text) { fuzz::readLevel(game, overlay.path(), text); });
}

TEST_F(FuzzFixturesTest, Saves) {
    replay("save", [this](const auto& text) { fuzz::readSave(game, text); });
}

TEST_F(FuzzFixturesTest, CloudCopies) {
    replay("save", [this](const auto& text) { fuzz::mergeCloudCopy(game, text); });
}

// The store of the whole process, without a game.
TEST(FuzzFixtures, KeyStores) {
    for (const auto& file : std::filesystem::directory_iterator(PEBBLY_FIXTURES "/keys")) {
        std::cerr << file.path() << '\n';
        EXPECT_NO_THROW(fuzz::openKeys(files::read(file.path()).value())) << file.path();
    }
}

}  // namespace
