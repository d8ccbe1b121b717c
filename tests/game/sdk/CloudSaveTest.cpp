/*
 * Feeds made-up login answers and cloud copies into the game and checks what they change in the
 * save, the stored keys and the popup for a new user. Answers go in through answerSocial, and
 * results come back through saved and savedText. A login has to come before a copy, since a copy
 * nobody asked for changes nothing. The last test needs no game: it checks a Subject's list of
 * observers alone.
 */
#include "Classes/sdk/FBLoginLink.h"
#include "Classes/sdk/FacebookMgr.h"
#include "Classes/utils/DataManager.h"
#include "Classes/utils/SaveFile.h"
#include "Classes/utils/StoreKeys.h"
#include "tests/support/GameTest.h"

namespace {

class CloudSaveTest : public GameTest {
protected:
    void logIn(const char* answer) {
        game.answerSocial(FacebookMgr::kLogin, answer);
        game.wait(1);
    }

    static bool canClose() { return isShown("Button_1"); }
};

TEST_F(CloudSaveTest, ANewUsersCloudCopyReplacesNumbersAndAddsMarks) {
    launchWith({{"_maxlevel", 30}, {"_money", 5}, {"_maxintimacy", 40}, {"_lobo", 3}});
    DataManager::getInstance()->setVipRew(0);
    logIn("success42");
    EXPECT_THAT(hostCalls(), ElementsAre("firebaseGetDate()"));
    EXPECT_FALSE(canClose());

    game.answerSocial(FacebookMgr::kCloudCopy,
                      R"({"_maxlevel":12,"_hardlevel":-4,"_money":70,"_maxintimacy":15,"_lobo":9,)"
                      R"("_tool3":6,"_lifelist":"2\"1","_viplist":"007 ",)"
                      R"("_paylist":"000000000000000000011"})");
    // The coins are the copy's 70 plus the reward of 200; the local 5 are gone. The level falls
    // from 30 to 12, so the copy wins even where it is lower, yet _lobo keeps its local 3 against
    // the copy's 9. The hard level of -4 comes in as 1.
    const SaveFields merged = {{"_maxlevel", 12},    {"_hardlevel", 1}, {"_money", 270},
                               {"_maxintimacy", 15}, {"_lobo", 3},      {"_tool1", 0},
                               {"_tool2", -1},       {"_tool3", 6},     {"_outtool2", 0}};
    for (const auto& [field, value] : merged) EXPECT_EQ(saved(field), value) << field;
    EXPECT_EQ(savedText("_lifelist"), "21");
    // Slot 0 was marked on this side before the login. The copy's third character, 7, marks slot 2
    // and is stored as a plain 1.
    EXPECT_THAT(savedText("_viplist"), testing::StartsWith("1010"));
    // The copy's list has 21 characters, and the one past the twentieth is cut off.
    EXPECT_EQ(savedText("_paylist"), "00000000000000000001");
    for (const char* set :
         {"out_tool_grade_1", "freeouttool", "grade_tool_0", "grade_8", "freetool1"}) {
        EXPECT_TRUE(keys::getBool(set)) << set;
    }
    EXPECT_FALSE(key::toolUnlocked[1].get());
    EXPECT_THAT(texts(), Contains("x200"));

    game.wait(3);
    game.tap("Button_1");
    EXPECT_FALSE(drive::findShown<FBLoginLink>());
}

TEST_F(CloudSaveTest, AnAnswerThatIsNoDocumentMergesNothingAndRewardsOnce) {
    launchWith({{"_maxlevel", 30}, {"_money", 5}});
    game.answerSocial(FacebookMgr::kCloudCopy, "{}");  // nobody has asked
    logIn("success42");
    game.answerSocial(FacebookMgr::kCloudFailure, nullptr);
    EXPECT_TRUE(canClose());
    EXPECT_EQ(saved("_money"), 5);
    // A copy that has changed since it was saved, as its sum shows.
    std::string changed = savefile::withSum(R"({"_maxlevel":70,"_money":80)");
    // The coins now read 90 while the sum still belongs to 80, so the text is well formed but
    // fails its check.
    changed[changed.find("80")] = '9';
    for (const char* text : {static_cast<const char*>(nullptr), "[1]", "7", "{", changed.c_str()}) {
        game.answerSocial(FacebookMgr::kCloudCopy, text);
    }
    EXPECT_EQ(saved("_maxlevel"), 30);
    // Five unusable answers bring the reward once: 5 + 200.
    EXPECT_EQ(saved("_money"), 205);
}

TEST_F(CloudSaveTest, OnlyANewUserOpensThePopupWhichCanBeLeftAfterTenSeconds) {
    key::userId.set("42");
    launchWith();
    for (const char* answer : {"success42", "failed", static_cast<const char*>(nullptr)})
        logIn(answer);
    EXPECT_FALSE(drive::findShown<FBLoginLink>());
    logIn("success43");
    EXPECT_EQ(key::oldUserId.get(), "42");
    EXPECT_EQ(key::userId.get(), "43");
    EXPECT_TRUE(drive::findShown<FBLoginLink>());
    game.wait(9);
    // logIn has already waited a second, so about ten have gone by here and eleven at the next
    // look.
    EXPECT_FALSE(canClose());
    game.wait(1);
    EXPECT_TRUE(canClose());
}

TEST(SubjectTest, ObserversMayComeAndGoDuringANotification) {
    struct Listener final : Observer {
        void OnNotify(int, const char*) override {
            ++heard;
            // The callback is taken out before it runs, so the second notification leaves the list
            // alone.
            if (then) std::exchange(then, {})();
        }
        int heard = 0;
        std::function<void()> then;
    } first, second, third, late;
    Subject subject;
    for (Listener* listener : {&first, &second, &third}) subject.AddObserver(listener);
    first.then = [&] {
        subject.DelObserver(&first);
        subject.DelObserver(&third);
        subject.AddObserver(&late);
    };
    subject.NotifyObserver(0, nullptr);
    subject.NotifyObserver(0, nullptr);
    // The third is removed before its turn and hears nothing, while the late one already hears the
    // round in which it was added.
    EXPECT_THAT((std::array{first.heard, second.heard, third.heard, late.heard}),
                ElementsAre(1, 2, 0, 2));
}

}  // namespace
