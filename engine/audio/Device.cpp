// The sound card, through SDL2_mixer. Effects are decoded once and mixed on channels; music is
// streamed beside them, so it starts at once and no flood of effects can take its place.
#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <mutex>
#include <tuple>
#include <unordered_map>

#include "engine/audio/Audio.h"
#include "engine/core/Log.h"

namespace engine::audio {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
constexpr int kBufferSamples = 1024;
constexpr int kChannels = 32;
// Decoding a larger file in one go would be felt as a dropped frame.
constexpr std::uintmax_t kLongTrackBytes = 64 * 1024;
// Copies of an effect that start together add up to one distorted sound, so only the first plays.
constexpr Uint64 kUnisonMilliseconds = 20;

using Chunk = std::unique_ptr<Mix_Chunk, decltype([](Mix_Chunk* chunk) { Mix_FreeChunk(chunk); })>;
using Music = std::unique_ptr<Mix_Music, decltype([](Mix_Music* music) { Mix_FreeMusic(music); })>;

// The file is closed here because the mixer leaves one open that it does not recognise.
Chunk decode(const std::string& path) {
    SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
    if (!file) return nullptr;
    Chunk chunk(Mix_LoadWAV_RW(file, SDL_FALSE));
    SDL_RWclose(file);
    return chunk;
}

bool isLongTrack(const std::string& path) {
    std::error_code error;
    return std::filesystem::file_size(path, error) > kLongTrackBytes && !error;
}

int repeatsFor(bool loop) {
    return loop ? -1 : 0;
}

class Device : public Output {
public:
    Device() { Mix_AllocateChannels(kChannels); }

    ~Device() override {
        m_music.reset();
        m_effects.clear();
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    void preload(const std::string& path) override { effect(path); }

    void play(Id id, const std::string& path, bool loop) override {
        const bool isMusic = loop || (!decoded(path) && isLongTrack(path));
        if (isMusic && !Mix_PlayingMusic()) {
            stream(id, path, loop);
        } else if (Mix_Chunk* chunk = effect(path); chunk && (loop || !hasJustStarted(chunk))) {
            const int channel = spareChannel();
            m_voices[channel] = {id, chunk, loop, SDL_GetTicks64()};
            Mix_PlayChannel(channel, chunk, repeatsFor(loop));
        }
    }

    void stop(Id id) override {
        if (id == m_musicId) m_music.reset();
        if (const int channel = channelOf(id); channel < kChannels) Mix_HaltChannel(channel);
    }

    void setPaused(Id id, bool paused) override {
        if (id == m_musicId) paused ? Mix_PauseMusic() : Mix_ResumeMusic();
        if (const int channel = channelOf(id); channel < kChannels) {
            paused ? Mix_Pause(channel) : Mix_Resume(channel);
        }
    }

private:
    struct Voice {
        Id id = kNone;
        const Mix_Chunk* chunk = nullptr;
        bool loops = false;
        Uint64 startedAt = 0;
    };

    void stream(Id id, const std::string& path, bool loop) {
        m_musicId = id;
        m_music.reset(Mix_LoadMUS(path.c_str()));
        if (!m_music || Mix_PlayMusic(m_music.get(), repeatsFor(loop)) != 0) {
            reportMissing(path, Mix_GetError());
        }
        Mix_ResumeMusic();  // the track before may have been stopped while paused
    }

    Mix_Chunk* decoded(const std::string& path) {
        const std::lock_guard lock(m_effectsMutex);
        const auto found = m_effects.find(path);
        return found == m_effects.end() ? nullptr : found->second.get();
    }

    Mix_Chunk* effect(const std::string& path) {
        if (Mix_Chunk* known = decoded(path)) return known;
        Chunk chunk = decode(path);
        if (!chunk) {
            reportMissing(path, Mix_GetError());
            return nullptr;
        }
        const std::lock_guard lock(m_effectsMutex);
        return m_effects.try_emplace(path, std::move(chunk)).first->second.get();
    }

    bool hasJustStarted(const Mix_Chunk* chunk) const {
        const Uint64 now = SDL_GetTicks64();
        return std::ranges::any_of(m_voices, [&](const Voice& voice) {
            return voice.chunk == chunk && now - voice.startedAt < kUnisonMilliseconds;
        });
    }

    // An idle channel, or else that of the oldest sound that would end by itself.
    int spareChannel() const {
        if (const int idle = Mix_GroupAvailable(-1); idle >= 0) return idle;
        const auto worth = [](const Voice& voice) { return std::tuple(voice.loops, voice.id); };
        return std::ranges::min_element(m_voices, {}, worth) - m_voices.begin();
    }

    // kChannels when the sound has none.
    int channelOf(Id id) const {
        return std::ranges::find(m_voices, id, &Voice::id) - m_voices.begin();
    }

    std::mutex m_effectsMutex;
    std::unordered_map<std::string, Chunk> m_effects;
    std::array<Voice, kChannels> m_voices;
    Music m_music;
    Id m_musicId = kNone;
};

}  // namespace

std::unique_ptr<Output> openDevice() {
    const bool started = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (started &&
        Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, kStereo, kBufferSamples, nullptr, 0) == 0) {
        Mix_Init(MIX_INIT_MP3);
        return std::make_unique<Device>();
    }
    logLine("playing without sound: %s", SDL_GetError());
    if (started) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
}

}  // namespace engine::audio
