// One track of a skeleton: the animation it plays, the one that is fading out, and those that wait.
#pragma once

#include <map>

#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonData.h"

namespace engine {

// Seconds of cross-fade, by the animations it leads from and to.
using Mixes = std::map<std::pair<const Animation*, const Animation*>, float>;

class Playlist {
public:
    void play(const Animation& animation, Play mode, const Mixes& mixes);
    void queue(const Animation& animation, Play mode, float delay, const Mixes& mixes);
    // Adds each animation that has run through to `completed`.
    void advance(double seconds, const Mixes& mixes, std::vector<const Animation*>& completed);
    void apply(Pose& pose) const;

    const Animation* current() const { return m_current.animation; }
    bool isAtRest() const;

private:
    struct Playback {
        const Animation* animation = nullptr;
        Play mode = Play::Once;
        double time = 0;
        double rounds = 0;  // how often it has run through

        double roundEnd() const;
        bool hasRoundsToGo() const;
        void apply(Pose& pose) const;
    };

    struct Waiting {
        Playback playback;
        double startsAt;  // in the time of the one before it
    };

    void start(Playback next, const Mixes& mixes);
    void run(double seconds, std::vector<const Animation*>& completed);
    bool isFading() const { return m_current.time < m_fadeSeconds; }

    Playback m_current;
    Playback m_previous;
    float m_fadeSeconds = 0;
    std::vector<Waiting> m_waiting;
};

}  // namespace engine
