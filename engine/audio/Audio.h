// Sound. Everything plays through one output, which is silent until a real one is set.
#pragma once

#include <memory>
#include <string>

namespace engine::audio {

using Id = int;
inline constexpr Id kNone = -1;

class Output {
public:
    virtual ~Output() = default;
    virtual void preload(const std::string& path) = 0;  // on any thread
    virtual void play(Id id, const std::string& path, bool loop) = 0;
    virtual void stop(Id id) = 0;
    virtual void setPaused(Id id, bool paused) = 0;
};

// The sound card; null when there is none.
std::unique_ptr<Output> openDevice();
// Null brings back the silence.
void setOutput(std::unique_ptr<Output> output);

// Names are asset names. A missing one is reported, with or without a sound card.
void preload(const std::string& name);  // on any thread
Id play(const std::string& name, bool loop = false);
void stop(Id id);
void pause(Id id);
void resume(Id id);

}  // namespace engine::audio
