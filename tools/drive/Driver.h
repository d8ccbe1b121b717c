// The real game on a virtual clock, with no window and a scripted host. Each driver is a run of its
// own, so one lives at a time. What cannot be done throws a Refusal.
#pragma once

#include <cstdint>
#include <stdexcept>

#include "engine/scene/Stage.h"
#include "tools/drive/ScriptedHost.h"

namespace drive {

struct Refusal : std::runtime_error {
    using runtime_error::runtime_error;
};

struct Options {
    std::string data{};     // a temporary folder when empty
    std::string overlay{};  // its files are found before the built assets
    std::uint32_t seed = 0;
    std::int64_t now = 1781524800;  // noon UTC on 15 June 2026
    engine::Size screen{720, 1280};
};

// A folder that is deleted with this object.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    ~TemporaryFolder();
    const std::string& path() const { return m_path; }

private:
    std::string m_path;
};

class Driver {
public:
    explicit Driver(const Options& options = {});
    ~Driver();

    // Starts the application and runs until the loading scene has been replaced.
    void launch();
    // The first half of that alone.
    void start();
    void requireLaunched() const;

    void frame();
    void wait(double seconds);
    // Runs frames until `done`, for at most `seconds`; tells whether it came to that.
    bool waitUntil(const std::function<bool()>& done, double seconds = 60);
    double secondsRun() const { return m_secondsRun; }

    // Real touches and keys; each lets a few frames pass.
    void tap(engine::Vec2 point);
    void tap(std::string_view name);
    void drag(engine::Vec2 from, engine::Vec2 to);
    void back();
    void away(double seconds);

    // Replaces the scene at once, with no transition.
    void show(engine::Scene* scene);
    // The level map, as the title's play button reaches it.
    void showMap();

    // For random input: another each time, and the same ones for the same options.
    std::uint32_t nextSeed() { return m_seed += 1 << 24; }

    ScriptedHost& host() { return m_host; }
    void answerVideo(int result);
    void answerPurchase(int result, int itemId);
    void answerSocial(int code, const char* text);

private:
    TemporaryFolder m_scratch;
    ScriptedHost m_host;
    std::uint32_t m_seed;
    double m_secondsRun = 0;
};

}  // namespace drive
