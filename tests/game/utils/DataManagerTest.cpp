/*
 * Checks the save document down to its bytes, and what becomes of it when the file is damaged,
 * missing or cannot be written. The tests put a text at data.dat, let init read it, change values
 * through DataManager and compare what saveData writes. Beside that file lie the save before it,
 * as .previous, and damaged files under names that begin with .damaged. A wrong sum marks a file
 * as damaged, and loading then goes on from .previous.
 */
#include "Classes/utils/DataManager.h"

#include <filesystem>
#include <functional>

#include "Classes/utils/PropSystem.h"
#include "Classes/utils/StoreKeys.h"
#include "engine/storage/Document.h"
#include "engine/storage/Files.h"
#include "tests/engine/FullDisk.h"
#include "tests/support/GameTest.h"

namespace {

// A list holds one character per slot, so a fresh one is a run of zeros.
std::string zeros(int count) {
    return std::string(count, '0');
}

// The closing brace is left off so that the sum can follow. The space after the zeros of _viplist
// is part of the format and counts in comparisons of bytes. A tool at -1 was never owned, which is
// not the same as 0.
const std::string kFreshPairs =
    R"({"_maxlevel":1,"_hardlevel":1,"_ranklevel":1,"_money":0,"_boxoflevel":0,"_boxofstar":0,)"
    R"("_maxstar":0,"_comlevel":0,"_usetoolnum":0,"_watchvideo":0,"_lobo":0,"_maxintimacy":0,)"
    R"("_usehat":0,"_usewei":0,"_christmastargetnum":0,"_christmasgetnum":0,"_freerewardindex":0,)"
    R"("_tool1":-1,"_tool2":-1,"_tool3":-1,"_outtool1":-1,"_outtool2":-1,"_outtool3":-1,)"
    R"("_lifelist":"","_hatlist":")" +
    zeros(44) + R"(","_viplist":")" + zeros(50) + R"( ","_nollist":")" + zeros(50) +
    R"(","_paylist":")" + zeros(20) + R"(")";
// The sum is fixed for good: a document that was saved with it has to keep reading as sound.
const std::string kFreshText = kFreshPairs + R"(, "_sum":"acf2555e0f12a8ef"})";
// As the game saved before documents carried a sum.
const std::string kUnsummedText = R"({"_maxlevel":3,"_money":700,"_hatlist":")" + zeros(44) +
                                  R"(", "_paylist":")" + zeros(20) + R"("})";

class DataManagerTest : public GameTest {
protected:
    // Acts as a restart that finds the given text on disk.
    void load(const std::string& text) {
        files::replace(path, text);
        data->init();
    }

    DataManager* data = DataManager::getInstance();
    const std::string path = files::writableFolder() + "data.dat";
};

TEST_F(DataManagerTest, AFreshDocumentIsWrittenOnlyOnRequestAndByteForByte) {
    data->init();
    EXPECT_FALSE(files::exists(path));
    // Before the first save there is no text to hand out, not even one of defaults.
    EXPECT_EQ(data->getsaveDate(), "");
    data->saveData();
    EXPECT_EQ(files::read(path), kFreshText);
    EXPECT_EQ(data->getsaveDate(), kFreshText);
}

TEST_F(DataManagerTest, EveryValueGoesUnderItsOwnKeyAndComesBack) {
    data->init();
    for (int mode : {kNormalMode, kHardMode, kRankMode}) data->setMaxLv(mode, 2 + mode);
    data->setMoney(5);
    data->setBoxChest(kLevelChest, 6);
    data->setBoxChest(kStarChest, 7);
    data->setMaxStar(8);
    data->setCompleteLevel(9);
    data->setUseTool(10);
    data->setWatchVideo(11);
    // A first argument of 1 adds and 0 takes away: 99 - 99 + 12 leaves the 12 expected below.
    data->setLoBo(1, 99);
    data->setLoBo(0, 99);
    data->setLoBo(1, 12);
    // These two calls add up to the 13 in the document.
    data->setMaxIntimacy(6);
    data->setMaxIntimacy(7);
    data->setUseHat(14);
    *data->GetChristamasData() = {15, 16};
    data->getFreeReward() = 17;
    // Tools 0 to 5 get 18 to 23. The ends, -1 and 6, name no tool and must not spill into another
    // field.
    for (int tool = -1; tool <= 6; ++tool) data->setTool(tool, 18 + tool);
    for (int source : {1, 2, 2}) data->setLifeType(data->getMaxLifeList(), source);
    data->setHat(43, 1);
    data->setVipRew(0);
    data->setNolRew(49);
    // Items count from 1, so 20 marks the last of twenty slots, while 0 and 21 fall outside and
    // change nothing.
    for (int item : {0, 20, 21}) data->setIsPay(item);
    // The life list reads 122 by now, and taking one entry out leaves 12.
    data->eraseLifeType(1, 1);

    const std::string pairs =
        R"({"_maxlevel":2,"_hardlevel":3,"_ranklevel":4,"_money":5,"_boxoflevel":6,"_boxofstar":7,)"
        R"("_maxstar":8,"_comlevel":9,"_usetoolnum":10,"_watchvideo":11,"_lobo":12,)"
        R"("_maxintimacy":13,"_usehat":14,"_usewei":0,"_christmastargetnum":15,)"
        R"("_christmasgetnum":16,"_freerewardindex":17,"_tool1":18,"_tool2":19,"_tool3":20,)"
        R"("_outtool1":21,"_outtool2":22,"_outtool3":23,"_lifelist":"12","_hatlist":")" +
        zeros(43) + R"(1","_viplist":"1)" + zeros(49) + R"( ","_nollist":")" + zeros(49) +
        R"(1","_paylist":")" + zeros(19) + R"(1")";
    const std::string text = files::read(path).value();
    EXPECT_THAT(text, testing::StartsWith(pairs + R"(, "_sum":")"));
    // Loading the defaults first clears the values from memory, so whatever comes back can only
    // have been read from the text.
    load(kFreshText);
    load(text);
    data->saveData();
    EXPECT_EQ(files::read(path), text);
    EXPECT_EQ(data->getIsPay(20), 1);
    // Slot 50 is the space that ends the list, and it has to read as unmarked.
    EXPECT_EQ(data->getVipRew(50), 0);
}

TEST_F(DataManagerTest, ShortListsAreReplacedAndLongOnesKept) {
    const std::string ones(50, '1');
    // The name in capitals still finds its field. Fifty characters are more than the 44 of
    // _hatlist, so that list is kept whole, but one short of the 51 of _viplist with its space, so
    // that one starts again from zeros.
    load(R"({"_MAXLEVEL":7,"_hatlist":")" + ones + R"(","_viplist":")" + ones + R"("})");
    EXPECT_EQ(data->getMaxLv(), 7);
    EXPECT_EQ(data->getHat(49), 1);
    EXPECT_EQ(data->getVipRew(0), 0);
}

TEST_F(DataManagerTest, MillionsOfStoredLivesAreReadAndWrittenWhole) {
    std::string lives;
    // Two characters each time make the five million lives counted below.
    for (int i = 0; i < 2'500'000; ++i) lives += "12";
    load(R"({"_lifelist":")" + lives + R"("})");
    EXPECT_EQ(data->getMaxLifeList(), 5'000'000);
    data->saveData();
    load(files::read(path).value());
    data->saveData();
    EXPECT_TRUE(savedText("_lifelist") == lives);  // not compared in the message: it is long
}

TEST_F(DataManagerTest, ADamagedFileIsKeptAside) {
    for (const char* damaged : {R"({"_money":12)", "[1]", ""}) {
        load(damaged);
        data->saveData();
        EXPECT_EQ(files::read(path), kFreshText);
    }
    // A second damaged file gets a number in its name and leaves the first one as it was.
    EXPECT_EQ(files::read(path + ".damaged"), R"({"_money":12)");
    EXPECT_EQ(files::read(path + ".damaged2"), "[1]");
}

// The player's last two saves, and damage to them as a disk does it.
class SaveDamageTest : public DataManagerTest {
protected:
    SaveDamageTest() {
        // This flag is kept outside data.dat, so it is still there when the file is lost.
        key::guideShown(2).set(true);
        data->init();
        // Two saves are needed, so that the one with level 4 and 8000 coins lies in .previous when
        // the one with level 5 is damaged. Slot 5 of _viplist is marked only in the later save.
        save(4, 8000);
        first = files::read(path).value();
        save(5, 9000);
        last = files::read(path).value();
    }

    void save(int level, int coins) {
        data->setMaxLv(kNormalMode, level);
        data->setMoney(coins);
        data->setVipRew(level);
        data->saveData();
    }

    // What the next start reads, and what it logs.
    std::string start() {
        testing::internal::CaptureStderr();
        data->init();
        return testing::internal::GetCapturedStderr();
    }

    std::string first;
    std::string last;
    const std::string previous = path + ".previous";
};

TEST_F(SaveDamageTest, ADamagedSaveIsKeptAsItIsAndTheOneBeforeItIsRead) {
    // Turns over one bit at a distance from the start of the text found. In _maxlevel, offset 1 is
    // the m, which becomes an l, so the field is no longer found. In the coins, offset 12 is the
    // last 0, which becomes an 8. Both leave a well-formed document that only the sum can expose.
    const auto flip = [](std::string_view after, int offset, char bit) {
        return [=](std::string& file) { file[file.find(after) + offset] ^= bit; };
    };
    const std::vector<std::pair<const char*, std::function<void(std::string&)>>> damages = {
        {"a bit of a name", flip("_maxlevel", 1, 0x01)},          // the level would read as 1
        {"a bit of a value", flip("\"_money\":9000", 12, 0x08)},  // the coins as 9008
        {"a block of the save before, where a write was lost",
         [&](std::string& file) { file.replace(0, 64, first, 0, 64); }},
        {"a block copied over another",
         [](std::string& file) {
             const std::string block = file.substr(file.find("\"_viplist\""), 64);
             file.replace(file.find("\"_nollist\""), block.size(), block);
         }},
        {"a block copied over the sum, which leaves a document without one",
         [](std::string& file) {
             // Thirteen characters before _viplist lies the same stretch of list as 46 before the
             // sum, so the block lines up with what it covers. It turns _paylist into a second
             // _viplist and runs over the name _sum. The result is well formed and has no sum,
             // like an old save, yet must not pass for one.
             const std::string block = file.substr(file.find("\"_viplist\"") - 13, 64);
             file.replace(file.find(", \"_sum\"") - 46, block.size(), block);
         }},
        {"a cut", [](std::string& file) { file.resize(file.size() / 2); }},
    };
    for (const auto& [damage, apply] : damages) {
        SCOPED_TRACE(damage);
        std::string damaged = last;
        apply(damaged);
        files::replace(path, damaged);
        const std::string logged = start();
        EXPECT_EQ(files::read(path + ".damaged"), damaged);
        EXPECT_EQ(std::ranges::count(logged, '\n'), 1) << logged;
        EXPECT_THAT(logged, testing::HasSubstr("data.dat is damaged and was kept aside"));
        EXPECT_EQ(data->getMaxLv(), 4);
        EXPECT_EQ(data->getMoney(), 8000);
        // Slot 5 is unmarked again, so the earlier save was read whole and nothing of the damaged
        // one was mixed in.
        EXPECT_EQ(data->getVipRew(5), 0);
        // Frees the name, or the next damaged file would be kept under a numbered one.
        std::filesystem::remove(path + ".damaged");
    }
}

TEST_F(SaveDamageTest, ALostSaveIsReadFromTheOneBeforeItOrNamed) {
    std::filesystem::remove(path);
    std::string logged = start();
    EXPECT_EQ(std::ranges::count(logged, '\n'), 1) << logged;
    EXPECT_THAT(logged, testing::HasSubstr("data.dat is missing; going on from"));
    EXPECT_EQ(data->getMoney(), 8000);

    // With both files gone the game starts from defaults, but the log says that something was
    // lost.
    std::filesystem::remove(previous);
    logged = start();
    EXPECT_EQ(std::ranges::count(logged, '\n'), 1) << logged;
    EXPECT_THAT(logged, testing::HasSubstr("data.dat is missing, though levels have been played"));
    EXPECT_EQ(data->getMoney(), 0);
}

TEST_F(SaveDamageTest, TheNextSaveKeepsTheLastGoodOneBeside) {
    files::replace(path, last.substr(0, 100));
    start();
    data->setMoney(8500);
    data->saveData();
    EXPECT_EQ(saved("_money"), 8500);
    const auto before = Document::parseJson(files::read(previous).value());
    // The save before must still be the good one with 8000 coins. Had the cut file been moved
    // there, the next damage would leave nothing to go back to.
    EXPECT_EQ(before->getInt("_money"), 8000);
}

TEST_F(SaveDamageTest, ASaveFromBeforeTheSumLoadsAsItDid) {
    std::filesystem::remove(previous);  // which that game never wrote
    files::replace(path, kUnsummedText);
    EXPECT_EQ(start(), "");
    EXPECT_EQ(data->getMaxLv(), 3);
    EXPECT_EQ(data->getMoney(), 700);
    EXPECT_FALSE(files::exists(path + ".damaged"));
}

TEST_F(DataManagerTest, StrayCharactersInAListDoNotBreakTheNextSave) {
    // The list arrives as six characters: 1, a quote, a backslash, a line break, a null and 2. The
    // four strays become 0, which gives 100002.
    load(R"({"_money":40,"_lifelist":"1\"\\\n\u00002"})");
    // Added to the character 0, this value would give a quote, which would end the list early in
    // the saved text.
    data->setHat(0, '"' - '0');
    data->saveData();
    EXPECT_EQ(saved("_money"), 40);
    EXPECT_EQ(savedText("_lifelist"), "100002");
}

TEST_F(DataManagerTest, AFailedWriteLeavesTheOldFile) {
    load(kFreshText);
    // Writes fail for as long as this object lives, so it is made only after the load has put the
    // good file in place.
    const FullDisk full;
    data->setMoney(9);
    data->saveData();
    EXPECT_EQ(files::read(path), kFreshText);
    // The new text is handed out even though it never reached the disk.
    EXPECT_THAT(data->getsaveDate(), testing::HasSubstr(R"("_money":9,)"));
}

TEST_F(DataManagerTest, ThePurseSavesWhatChangedAndNeverOwnedStaysSo) {
    load(R"({"_money":10,"_tool2":2,"_outtool1":4})");
    PropSystem* props = PropSystem::getInstance();
    props->addTool1(3);
    props->addTool2(3);
    props->outTool1 = -1;
    props->money -= 30;
    props->SaveData();
    // Three added to a tool never owned gives 3, not 2, and the third tool, which nobody touched,
    // stays at -1. A tool once owned that falls to -1 is saved as 0, and so are coins of 10 - 30.
    EXPECT_THAT((std::array{saved("_tool1"), saved("_tool2"), saved("_tool3"), saved("_outtool1"),
                            saved("_money")}),
                ElementsAre(3, 5, -1, 0, 0));
}

}  // namespace
