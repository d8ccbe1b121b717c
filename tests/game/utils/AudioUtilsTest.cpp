/*
 * Replaces the audio output with one that notes each sound by the bare name of its file, then
 * compares the notes with what AudioUtils was asked for. Stops, pauses and resumes go into the
 * same list, so the order in which tracks give way to each other is checked too.
 */
#include "Classes/utils/AudioUtils.h"

#include <atomic>
#include <filesystem>
#include <map>

#include "Classes/utils/StoreKeys.h"
#include "android/AppInit.h"
#include "engine/audio/Audio.h"
#include "tests/support/GameTest.h"

namespace {

class AudioTest : public GameTest {
protected:
    struct Speakers : audio::Output {
        void preload(const std::string&) override { ++preloaded; }
        void play(audio::Id id, const std::string& path, bool) override {
            // A stop or a pause brings only the id, so the name is remembered here for those
            // entries.
            names[id] = std::filesystem::path(path).stem();
            heard.push_back(names[id]);
        }
        void stop(audio::Id id) override { heard.push_back("stop " + names[id]); }
        void setPaused(audio::Id id, bool paused) override {
            heard.push_back((paused ? "pause " : "resume ") + names[id]);
        }

        std::atomic<int> preloaded = 0;
        std::map<audio::Id, std::string> names;
        std::vector<std::string> heard;
    };

    // The audio engine owns the output from here on. The plain pointer, set before this body runs,
    // is kept only for looking at the notes.
    AudioTest() { audio::setOutput(std::unique_ptr<Speakers>(speakers)); }

    Speakers* speakers = new Speakers;
};

TEST_F(AudioTest, AnExitDuringLoadingWaitsForThePreloads) {
    game.start();
    pebblyAppExit();
    EXPECT_EQ(speakers->preloaded, 94);
}

TEST_F(AudioTest, WithEffectsOffTheMusicPlaysAndStillPausesInTheBackground) {
    key::sound.set(false);
    launchWith();
    // With effects off the click and both jingles stay silent, but the lost game still stops the
    // track.
    AudioUtils::playClickSound();
    AudioUtils::playWinMusic();
    game.away(1);
    AudioUtils::playLoseMusic();
    EXPECT_THAT(speakers->heard,
                ElementsAre("level_bg", "pause level_bg", "resume level_bg", "stop level_bg"));
}

TEST_F(AudioTest, OnlyTheWinJingleLeavesTheTrackPlaying) {
    AudioUtils::playGameMusic();
    AudioUtils::playWinMusic();
    AudioUtils::playBonusMusic();
    AudioUtils::music = false;
    // With the music switched off, asking for a new track still stops the old one and starts
    // nothing.
    AudioUtils::playLevelMusic();
    AudioUtils::playClearSound(13);
    EXPECT_THAT(speakers->heard, ElementsAre("game_bg", "win_bg", "stop game_bg", "GameWin_Bg",
                                             "stop GameWin_Bg", "game_fall_candy14"));
}

TEST_F(AudioTest, LandingsShareASoundAndASceneChangeDoesNotSilenceThem) {
    showEmptyScene();
    AudioUtils::playLandingSound();
    AudioUtils::playLandingSound();
    showEmptyScene();
    game.wait(0.15);
    // The pause that joins landings has to end although the scene it began in is gone, or this one
    // would stay silent.
    AudioUtils::playLandingSound();
    EXPECT_THAT(speakers->heard, ElementsAre("item_fall", "item_fall"));
}

}  // namespace
