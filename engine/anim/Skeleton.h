// A jointed, animated figure. Only its playhead moves with the game; the pose is worked out when it
// is drawn or asked for. One without data shows nothing and ignores every request.
#pragma once

#include "engine/scene/Node.h"

namespace engine {

class SkeletonData;
using SkeletonDataPtr = std::shared_ptr<const SkeletonData>;

// Null, and a report, when either file is missing or malformed.
SkeletonDataPtr loadSkeletonData(const std::string& sheetFile, const std::string& skeletonFile);

enum class Play { Once, Loop };

class Skeleton : public Node {
public:
    static Skeleton* create(SkeletonDataPtr data) { return make<Skeleton>(std::move(data)); }
    explicit Skeleton(SkeletonDataPtr data = nullptr);
    ~Skeleton() override;

    // Replaces what the track plays and has queued. A higher track overrides a lower one, and an
    // animation played once holds its last pose.
    void play(std::string_view animation, Play mode, int track = 0);
    void playFirst(Play mode);
    // Plays when the one before it has ended its current round, or `delay` seconds after its start.
    void queue(std::string_view animation, Play mode, float delay = 0, int track = 0);
    // Cross-fades whenever `to` follows `from`.
    void setMix(std::string_view from, std::string_view to, float seconds);
    void setTimeScale(float scale);
    // Called whenever an animation has run through.
    void onComplete(std::function<void(const std::string& animation)> callback);
    std::string playing(int track = 0) const;

    // An empty name shows nothing.
    void setAttachment(std::string_view slot, std::string_view attachment);
    std::string attachment(std::string_view slot) const;
    // In this node's space.
    Vec2 bonePosition(std::string_view bone) const;

    void onEnter() override;

protected:
    void draw(Canvas& canvas, const DrawState& state) const override;

private:
    struct State;
    void keepPlaying();
    void advance(float seconds);

    std::unique_ptr<State> m_state;
};

// Frame animations are skeletons that are loaded ahead and known by their file's base name.
namespace armatures {

void load(const std::string& sheetFile, const std::string& animationFile);
// At rest. An unknown name is reported and gives an empty skeleton.
Skeleton* create(const std::string& name);

}  // namespace armatures
}  // namespace engine
