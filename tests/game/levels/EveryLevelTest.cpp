// Every level and hard stage is played once, bonus phase and all, in shards that run side by side.
#include "Classes/game/LevelFile.h"
#include "tests/support/GameTest.h"
#include "tools/drive/Trial.h"

namespace {

constexpr int kLevels = 2000, kHardStages = 50;
constexpr int kShards = 16;
#ifdef __SANITIZE_ADDRESS__
constexpr int kStride = 13 * kShards;
#else
// Shard 3 plays indexes 3, 19, 35 and so on, so the sixteen shards together reach each index once;
// the sanitizer build's stride of 208 keeps about one in thirteen.
constexpr int kStride = kShards;
#endif

class EveryLevelTest : public GameTest, public testing::WithParamInterface<int> {};

TEST_P(EveryLevelTest, PlaysToItsEndWithNothingMissing) {
    launchWith();
    setLogging(false);
    for (int index = GetParam(); index < kLevels + kHardStages; index += kStride) {
        const bool hard = index < kHardStages;
        // Indexes 0 to 49 are hard stages 1 to 50; index 50 is normal level 1 and index 2049 is
        // level 2000.
        const int number = 1 + (hard ? index : index - kHardStages);
        const std::string file = (hard ? LevelFile::hardName : LevelFile::normalName)(number);
        const auto level = LevelFile::load(file);
        ASSERT_TRUE(level) << file;

        const drive::TrialResult result = drive::play(game, {hard, number, 1, level->moves});
        EXPECT_FALSE(result.stuck) << file;
        // A won board must have its clear lock set and a lost one must not.
        EXPECT_EQ(drive::currentBoard().m_clearLock, result.won) << file << ": bonus phase";
        ASSERT_THAT(missingNames(), IsEmpty()) << file;
    }
}

INSTANTIATE_TEST_SUITE_P(Shards, EveryLevelTest, testing::Range(0, kShards));

}  // namespace
