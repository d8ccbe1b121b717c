/*
 * Turns asset names into paths and passes each request to the output in place, with an id that the
 * caller uses to stop or pause the sound. A name that is not found gives kNone, which the other
 * calls ignore.
 */
#include "engine/audio/Audio.h"

#include <mutex>
#include <optional>

#include "engine/core/Log.h"
#include "engine/storage/Files.h"

namespace engine::audio {
namespace {

class Silence : public Output {
public:
    void preload(const std::string&) override {}
    void play(Id, const std::string&, bool) override {}
    void stop(Id) override {}
    void setPaused(Id, bool) override {}
};

// Shared, so that a preload on another thread outlasts a change of output.
struct Current {
    std::mutex mutex;
    std::shared_ptr<Output> output = std::make_shared<Silence>();
};

// Never deleted, so a thread still running at exit finds the mutex intact.
Current& current() {
    static auto* instance = new Current;
    return *instance;
}

// Returns a shared pointer, so the lock is held just for the copy and not during a slow preload.
std::shared_ptr<Output> output() {
    const std::lock_guard lock(current().mutex);
    return current().output;
}

std::optional<std::string> pathOf(const std::string& name) {
    auto path = files::findAsset(name);
    if (!path) reportMissing(name);
    return path;
}

}  // namespace

void setOutput(std::unique_ptr<Output> output) {
    if (!output) output = std::make_unique<Silence>();
    const std::lock_guard lock(current().mutex);
    current().output = std::move(output);
}

void preload(const std::string& name) {
    if (const auto path = pathOf(name)) output()->preload(*path);
}

Id play(const std::string& name, bool loop) {
    // Ids go on counting across a change of output, so an old id does not come to mean a new
    // sound.
    static Id nextId = 0;
    const auto path = pathOf(name);
    if (!path) return kNone;
    output()->play(nextId, *path, loop);
    return nextId++;
}

void stop(Id id) {
    if (id != kNone) output()->stop(id);
}

void pause(Id id) {
    if (id != kNone) output()->setPaused(id, true);
}

void resume(Id id) {
    if (id != kNone) output()->setPaused(id, false);
}

}  // namespace engine::audio
