/*
 * Plays named animations on numbered tracks and draws the figure they pose. Requests turn names
 * into pointers or indexes into the shared data, then change a track or this figure's own rest
 * pose. The scheduled advance() moves the playheads and reports completions, and stops itself once
 * all tracks are at rest. Drawing and the queries build a fresh pose from the rest pose and the
 * tracks, so no computed pose is stored that could go stale.
 */
#include "engine/anim/Skeleton.h"

#include <filesystem>
#include <glm/common.hpp>
#include <glm/vec4.hpp>

#include "engine/anim/Playlist.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr const char* kPlayhead = "playhead";

// Keys may hold values outside a byte's range, and converting such a float to a byte is undefined,
// so the clamp comes first.
Color tintOf(const Pose::Slot& slot) {
    const glm::vec<4, std::uint8_t> tint =
        glm::clamp(glm::vec4(slot.color, slot.opacity), 0.f, 255.f);
    return {tint.r, tint.g, tint.b, tint.a};
}

}  // namespace

struct Skeleton::State {
    // What is not there is reported, unless the whole skeleton is missing.
    int find(const auto& items, std::string_view name, const char* reason) const {
        const int index = indexOf(items, name);
        if (index == kNotFound && !data->name.empty()) {
            reportMissing(data->name + ": " + std::string(name), reason);
        }
        return index;
    }

    const Animation* animation(std::string_view name) const {
        const int index = find(data->animations, name, "no such animation");
        return index == kNotFound ? nullptr : &data->animations[index];
    }

    Pose pose() const {
        // Starts from a copy of the rest pose, so what no track sets falls back to it. The map
        // runs in ascending track numbers, so a higher track writes last.
        Pose pose = rest;
        for (const auto& [number, track] : tracks) track.apply(pose);
        return pose;
    }

    SkeletonDataPtr data;
    Pose rest;  // with the attachments that were set by hand
    std::map<int, Playlist> tracks;
    Mixes mixes;
    float timeScale = 1;
    std::function<void(const std::string&)> onComplete;
};

Skeleton::Skeleton(SkeletonDataPtr data) : m_state(std::make_unique<State>()) {
    // Never null after this, so the other methods use the data without a check.
    m_state->data = data ? std::move(data) : std::make_shared<SkeletonData>();
    m_state->rest = m_state->data->rest;
}

Skeleton::~Skeleton() = default;

void Skeleton::play(std::string_view animation, Play mode, int track) {
    const Animation* found = m_state->animation(animation);
    if (!found) return;
    m_state->tracks[track].play(*found, mode, m_state->mixes);
    keepPlaying();
}

void Skeleton::playFirst(Play mode) {
    const auto& animations = m_state->data->animations;
    if (!animations.empty()) play(animations.front().name, mode);
}

void Skeleton::queue(std::string_view animation, Play mode, float delay, int track) {
    const Animation* found = m_state->animation(animation);
    if (!found) return;
    m_state->tracks[track].queue(*found, mode, delay, m_state->mixes);
    keepPlaying();
}

void Skeleton::setMix(std::string_view from, std::string_view to, float seconds) {
    // Both names are looked up before the test, so each missing one is reported. The pair is
    // directed: a mix from walk to run says nothing about run to walk.
    const std::pair change{m_state->animation(from), m_state->animation(to)};
    if (change.first && change.second) m_state->mixes[change] = seconds;
}

void Skeleton::setTimeScale(float scale) {
    // A negative scale becomes 0, which freezes the playheads; the count of rounds relies on time
    // not running backwards.
    m_state->timeScale = std::max(scale, 0.f);
}

void Skeleton::onComplete(std::function<void(const std::string&)> callback) {
    m_state->onComplete = std::move(callback);
}

std::string Skeleton::playing(int track) const {
    const auto found = m_state->tracks.find(track);
    // A track is added only once its animation has been found, and then starts it, so current() is
    // not null here.
    return found == m_state->tracks.end() ? "" : found->second.current()->name;
}

void Skeleton::setAttachment(std::string_view slot, std::string_view attachment) {
    const auto& slots = m_state->data->slots;
    const int index = m_state->find(slots, slot, "no such slot");
    if (index == kNotFound) return;
    // This changes the rest pose, so an animation with a track for the slot's attachment still
    // overrides it. An unknown attachment is reported and, like an empty name, leaves the slot
    // showing nothing.
    m_state->rest.slots[index].shows.index =
        attachment.empty()
            ? kNotFound
            : m_state->find(slots[index].attachments, attachment, "no such attachment");
}

std::string Skeleton::attachment(std::string_view slot) const {
    const auto& slots = m_state->data->slots;
    const int index = m_state->find(slots, slot, "no such slot");
    // Read from the full pose, so it tells what the tracks show now, not just what was set by
    // hand.
    const int shown = index == kNotFound ? kNotFound : m_state->pose().slots[index].shows.index;
    return shown == kNotFound ? "" : slots[index].attachments[shown].name;
}

Vec2 Skeleton::bonePosition(std::string_view bone) const {
    const SkeletonData& data = *m_state->data;
    const int index = m_state->find(data.bones, bone, "no such bone");
    // The third column of a bone's transform is where its origin lies.
    return index == kNotFound ? Vec2(0) : Vec2(data.place(m_state->pose())[index][2]);
}

void Skeleton::onEnter() {
    if (!m_state->tracks.empty()) keepPlaying();
}

void Skeleton::keepPlaying() {
    schedule(kPlayhead, 0, [this](float seconds) { advance(seconds); });
}

void Skeleton::advance(float seconds) {
    std::vector<const Animation*> completed;
    bool atRest = true;
    for (auto& [number, track] : m_state->tracks) {
        track.advance(seconds * m_state->timeScale, m_state->mixes, completed);
        atRest = atRest && track.isAtRest();
    }
    // Unscheduled before the callbacks run, so that a callback that plays something can schedule
    // the playhead again. The callbacks wait until the loop is over because they may add tracks or
    // change queues.
    if (atRest) unschedule(kPlayhead);
    for (const Animation* animation : completed) {
        // A copy, since the callback may replace itself.
        if (const auto callback = m_state->onComplete) callback(animation->name);
    }
}

void Skeleton::draw(Canvas& canvas, const DrawState& state) const {
    const SkeletonData& data = *m_state->data;
    const Pose pose = m_state->pose();
    const std::vector<Transform> bones = data.place(pose);
    for (std::size_t index = 0; index < data.slots.size(); ++index) {
        const SkeletonData::Slot& slot = data.slots[index];
        const Pose::Slot& look = pose.slots[index];
        if (look.shows.index == kNotFound) continue;
        const auto& [name, picture, onBone] = slot.attachments[look.shows.index];
        // The transforms apply from right to left: attachment to bone, bone to skeleton, then
        // skeleton to the target.
        canvas.drawPicture(
            {state.transform * bones[slot.bone] * onBone, modulate(state.tint, tintOf(look))},
            picture, Rect::around({0, 0}, picture.size()), {slot.blend});
    }
}

namespace armatures {
namespace {

std::map<std::string, SkeletonDataPtr> loaded;

}  // namespace

void load(const std::string& sheetFile, const std::string& animationFile) {
    // Keyed by base name without folder or extension, so "a/hero.json" and "b/hero.json" share
    // "hero" and the first one loaded stays. A failed load leaves null, which a later call tries
    // again.
    SkeletonDataPtr& data = loaded[std::filesystem::path(animationFile).stem()];
    if (!data) data = loadSkeletonData(sheetFile, animationFile);
}

Skeleton* create(const std::string& name) {
    const auto found = loaded.find(name);
    // A file that failed to load is still found here, with null data, and was reported at that
    // time.
    if (found == loaded.end()) reportMissing(name, "no such frame animation is loaded");
    return Skeleton::create(found == loaded.end() ? nullptr : found->second);
}

}  // namespace armatures
}  // namespace engine
