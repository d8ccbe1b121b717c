/*
 * Builds a tree of nodes from a layout file and runs its timeline. Playing and looping both go
 * through start(), which replaces the playhead, poses the first frame and schedules advance().
 * That steps through whole frames, so that a slow step skips no cue, and then poses the nodes at
 * the exact time between frames. Callbacks may start another range or remove the layout, so the
 * playhead is only used again after checking for that.
 */
#include "engine/ui/Layout.h"

#include <algorithm>

#include "engine/ui/LayoutFile.h"

namespace engine {
namespace {

constexpr const char* kTimelineTimer = "timeline";
constexpr double kFramesPerSecond = 60;
// Keeps rounding from putting a frame off until the next step.
constexpr double kFrameTolerance = 1e-3;

}  // namespace

Layout* Layout::load(const std::string& file) {
    const LayoutFile* source = LayoutFile::get(file);
    Layout* layout = make<Layout>();
    // A failed build may have added some nodes already, so a fresh layout is returned instead.
    if (!source || !source->buildInto(*layout)) return make<Layout>();
    layout->m_file = source;
    for (const LayoutTrack& track : source->tracks()) {
        // One target per track, even for a missing node, because pose() pairs the two lists by
        // index.
        layout->m_targets.push_back({source->targetOf(track, *layout)});
    }
    return layout;
}

Node* Layout::instantiate(std::string_view path) const {
    Node* copy = m_file ? m_file->buildPart(path) : nullptr;
    return copy ? copy : Node::create();
}

void Layout::play(int firstFrame, int lastFrame, std::function<void()> ended) {
    start({firstFrame, std::max(firstFrame, lastFrame), false, std::move(ended)});
}

void Layout::loop(int firstFrame, int lastFrame) {
    // A range of one frame must not loop: its length of 0 would never take time back, and
    // advance() would not leave its loop.
    start({firstFrame, std::max(firstFrame, lastFrame), lastFrame > firstFrame});
}

void Layout::onFrame(int frame, const std::string& key, std::function<void()> callback) {
    m_cues[key] = {frame, std::move(callback)};
}

void Layout::start(Playhead playhead) {
    m_playhead = std::move(playhead);
    ++m_rangesStarted;
    // Forgetting the values makes the next pose apply every track, even where game code has moved
    // a node since.
    for (Target& target : m_targets) target.value.reset();
    pose(m_playhead.first);
    schedule(kTimelineTimer, 0, [this](float seconds) { advance(seconds); });
}

void Layout::advance(float seconds) {
    Playhead& head = m_playhead;
    head.time += seconds * kFramesPerSecond;
    while (head.nextFrame <= head.time + kFrameTolerance) {
        const int frame = head.nextFrame++;
        if (!fireCues(frame)) return;
        if (frame < head.last) continue;
        if (!head.loops) {
            pose(frame);
            // The timer is stopped and `ended` moved out before the call, so that the callback can
            // play another range without having it undone here.
            unschedule(kTimelineTimer);
            if (const auto ended = std::exchange(head.ended, {})) ended();
            return;
        }
        // Looping 10 to 40 with time at 40.3 goes on at 10.3, so the cues of frames 40 and 10 both
        // fire in this step.
        head.time -= head.last - head.first;
        head.nextFrame = head.first;
    }
    pose(head.time);
}

// False when a callback has removed the layout or played another range.
bool Layout::fireCues(int frame) {
    // Callbacks are copied first, since one of them may call onFrame() and change `m_cues`.
    std::vector<std::function<void()>> due;
    for (const auto& [key, cue] : m_cues) {
        if (cue.frame == frame && cue.callback) due.push_back(cue.callback);
    }
    if (due.empty()) return true;
    pose(frame);
    const int range = m_rangesStarted;
    for (const auto& callback : due) callback();
    return range == m_rangesStarted && isScheduled(kTimelineTimer);
}

// Only changes are applied, so a track that holds its value leaves the node to the game's code.
void Layout::pose(float frame) {
    for (std::size_t i = 0; i < m_targets.size(); ++i) {
        const LayoutTrack& track = m_file->tracks()[i];
        Target& target = m_targets[i];
        const Vec2 value = track.keys.at(frame);
        if (target.node && std::exchange(target.value, value) != value) {
            track.apply(*target.node, value);
        }
    }
}

}  // namespace engine
