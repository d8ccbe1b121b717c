/*
 * Plays silent WAV files through SDL's dummy driver and asks SDL_mixer what is sounding. The
 * fixture opens a device and hands it to the audio code as its output; a sound is then started
 * with play, which returns an Id for pause and stop. Passing true to play makes it the music,
 * apart from the effects' channels.
 */
#include "engine/audio/Audio.h"

#include <SDL_mixer.h>
#include <gmock/gmock.h>

#include <thread>

#include "engine/core/Log.h"
#include "tests/engine/ScratchFolder.h"

using namespace engine;

namespace {

// Ten seconds of silence as a WAV file: mono, one byte a sample.
std::string silence() {
    // Copies the bytes as they lie in memory. WAV wants the lowest byte first, so this needs a
    // little-endian machine.
    const auto word = [](std::uint32_t value) {
        return std::string(reinterpret_cast<const char*>(&value), sizeof value);
    };
    constexpr std::uint32_t kRate = 2205, kSamples = 10 * kRate;
    // The first size leaves out itself and the tag before it: 22050 samples + 36 header bytes. The
    // packed words hold two 16-bit fields, the lower first: PCM and one channel, then one byte a
    // frame and 8 bits a sample. Samples of 8 bits are unsigned, so silence is the middle value,
    // 0x80.
    return "RIFF" + word(kSamples + 36) + "WAVEfmt " + word(16) + word(0x0001'0001) + word(kRate) +
           word(kRate) + word(0x0008'0001) + "data" + word(kSamples) +
           std::string(kSamples, '\x80');
}

class AudioTest : public ::testing::Test {
protected:
    AudioTest() {
        assets.write("tune.wav", silence());
        // SDL reads this when audio is opened, so it comes before openDevice. The true overwrites
        // the driver name that another test may have set.
        setenv("SDL_AUDIODRIVER", "dummy", true);
        audio::setOutput(audio::openDevice());
    }
    // Runs before the members are destroyed, so the output is gone before the folder with the
    // sounds.
    ~AudioTest() override { audio::setOutput(nullptr); }

    ScratchFolder assets;
};

TEST_F(AudioTest, MusicPlaysOnThroughAFloodOfEffects) {
    std::vector<std::string> effects;
    for (int i = 0; i < 40; ++i) assets.write(effects.emplace_back(format("%d.wav", i)), silence());
    const audio::Id music = audio::play("tune.wav", true);
    // Loads the sounds while this thread plays them. The list is complete by now and outlives the
    // thread, which joins when the test ends.
    const std::jthread loader([&] { std::ranges::for_each(effects, audio::preload); });
    audio::Id newest = audio::kNone;
    for (const std::string& effect : effects) newest = audio::play(effect);
    EXPECT_TRUE(Mix_PlayingMusic());

    // The sounds last ten seconds, so none should end by itself between the two counts.
    const int sounding = Mix_Playing(-1);
    audio::stop(newest);
    EXPECT_EQ(Mix_Playing(-1), sounding - 1);
    audio::stop(music);
    EXPECT_FALSE(Mix_PlayingMusic());
}

TEST_F(AudioTest, AnOldTracksIdHasNoHoldOnTheNextTrack) {
    const audio::Id first = audio::play("tune.wav", true);
    audio::pause(first);
    EXPECT_TRUE(Mix_PausedMusic());
    audio::stop(first);
    audio::play("tune.wav", true);
    // The Id belongs to the stopped track, so these two calls must leave the new one playing.
    audio::pause(first);
    audio::stop(first);
    EXPECT_TRUE(Mix_PlayingMusic());
    EXPECT_FALSE(Mix_PausedMusic());
}

TEST_F(AudioTest, MissingAndBrokenSoundsAndAMissingCardAreSurvived) {
    assets.write("broken.mp3", "not a sound");
    audio::play("broken.mp3");
    audio::play("broken.mp3", true);
    EXPECT_THAT(missingNames(), testing::Contains(testing::EndsWith("broken.mp3")));

    audio::setOutput(nullptr);
    setenv("SDL_AUDIODRIVER", "none", true);
    EXPECT_EQ(audio::openDevice(), nullptr);
    // Without a device a sound that exists still gets an Id; a missing file gets none and is
    // reported.
    EXPECT_NE(audio::play("tune.wav"), audio::kNone);
    EXPECT_EQ(audio::play("absent.mp3"), audio::kNone);
    EXPECT_THAT(missingNames(), testing::Contains("absent.mp3"));
}

}  // namespace
