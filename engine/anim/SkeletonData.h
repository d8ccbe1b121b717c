// What all skeletons of one kind share: bones, slots and animations, as read from their file.
#pragma once

#include <glm/vec3.hpp>

#include "engine/anim/Track.h"
#include "engine/render/Canvas.h"

namespace engine {

inline constexpr int kNotFound = -1;

// The place of the item of that name.
int indexOf(const auto& items, std::string_view name) {
    const auto found = std::ranges::find(
        items, name, [](auto& item) -> auto& { return item.name; });
    return found == items.end() ? kNotFound : static_cast<int>(found - items.begin());
}

// A skeleton at one moment: how each bone departs from its rest, and how each slot looks.
struct Pose {
    struct Bone {
        Vec2 offset{0, 0};
        float rotation = 0;
        Vec2 scale{1, 1};
    };

    // A type of its own, so that a track jumps between attachments instead of gliding.
    struct Choice {
        int index = kNotFound;
    };

    struct Slot {
        glm::vec3 color{255};
        float opacity = 255;
        Choice shows;
    };

    // Attachments cannot be blended, and stay this pose's.
    void blendTowards(const Pose& other, float share);

    std::vector<Bone> bones;
    std::vector<Slot> slots;
};

struct Animation {
    // Sets what this animation has tracks for, and leaves the rest.
    void apply(float time, Pose& pose) const {
        for (const auto& track : tracks) track(time, pose);
    }

    std::string name;
    float duration = 0;
    std::vector<std::function<void(float time, Pose&)>> tracks;
};

class SkeletonData {
public:
    struct Bone {
        std::string name;
        int parent = kNotFound;
        Vec2 position{0, 0};
        float rotation = 0;
        Vec2 scale{1, 1};
    };

    struct Attachment {
        std::string name;
        Picture picture;
        Transform onBone;
    };

    struct Slot {
        std::string name;
        int bone = 0;
        Blend blend = Blend::Normal;
        std::vector<Attachment> attachments;
    };

    // Each bone's space within the skeleton's.
    std::vector<Transform> place(const Pose& pose) const;

    std::string name;
    std::vector<Bone> bones;  // each after its parent
    std::vector<Slot> slots;  // back to front
    std::vector<Animation> animations;
    Pose rest;
};

}  // namespace engine
