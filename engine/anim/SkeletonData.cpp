/*
 * Reads a skeleton's file into shared data, and does the arithmetic on its poses. Names are
 * resolved to indexes while reading, so bones come first, then slots, then the animations that
 * refer to both; an unknown name throws and gives up the file. Each animation track becomes a
 * function that writes one property of a pose. blendTowards() mixes two poses of the same
 * skeleton, and place() turns a pose into one transform for each bone.
 */
#include "engine/anim/SkeletonData.h"

#include <glm/common.hpp>

#include "engine/anim/Skeleton.h"
#include "engine/storage/JsonAsset.h"

namespace engine {
namespace {

int require(const auto& items, const std::string& name) {
    const int index = indexOf(items, name);
    if (index == kNotFound) throw std::runtime_error("\"" + name + "\" is unknown");
    return index;
}

float readNumber(const Json& number) {
    return number.get<float>();
}

// Alpha is dropped, since a slot keeps its opacity as a property of its own.
glm::vec3 readRgb(const Json& channels) {
    const Color color = readColor(channels);
    return glm::vec3(color.r, color.g, color.b);
}

// An empty name is a valid choice that shows nothing; any other must be one of the slot's
// attachments.
Pose::Choice readChoice(const SkeletonData::Slot& slot, const std::string& name) {
    return {name.empty() ? kNotFound : require(slot.attachments, name)};
}

void readBone(const Json& json, SkeletonData& data) {
    // The parent is sought among the bones read so far, so one listed later, or the bone itself,
    // is unknown and throws. That keeps each bone after its parent, as place() needs. Without a
    // parent given, the bone hangs on the root.
    data.bones.push_back({json.at("name"), require(data.bones, json.value("parent", "root")),
                          readVec2(json, "at"), json.value("rotation", 0.f),
                          readVec2(json, "scale", {1, 1})});
}

void readSlot(const Json& json, const pictures::Sheet& sheet, SkeletonData& data) {
    SkeletonData::Slot& slot = data.slots.emplace_back();
    slot.name = json.at("name");
    slot.bone = require(data.bones, json.value("bone", "root"));
    slot.blend = json.value("additive", false) ? Blend::Additive : Blend::Normal;
    for (const auto& [name, attachment] : itemsOf(json, "attachments").items()) {
        const auto frame = sheet.find(attachment.at("frame"));
        if (frame == sheet.end()) throw std::runtime_error("no frame for \"" + name + "\"");
        slot.attachments.push_back(
            {name, frame->second,
             placement(readVec2(attachment, "at"), attachment.value("rotation", 0.f),
                       readVec2(attachment, "scale", {1, 1}))});
    }
    // Added once for each slot, so that an index means the same slot here and in the data's slots.
    // The attachments must have been read by now, because the one shown is looked up among them.
    data.rest.slots.push_back({json.contains("color") ? readRgb(json["color"]) : glm::vec3(255),
                               json.value("opacity", 255.f),
                               readChoice(slot, json.value("shows", ""))});
}

// A track that sets one property of one of a pose's bones or slots.
template <class Part, class Value, class Read>
std::function<void(float, Pose&)> drive(std::vector<Part> Pose::*parts, int index,
                                        Value Part::*property, const Json& keys, Read read) {
    // The keys are parsed here, so malformed ones throw while loading, not while playing. The
    // function keeps the parsed track and copies of the index and members, and needs neither the
    // JSON nor the reader later.
    return [=, track = Track<Value>(keys, read)](float time, Pose& pose) {
        (pose.*parts)[index].*property = track.at(time);
    };
}

std::function<void(float, Pose&)> readTrack(const Json& json, const SkeletonData& data) {
    const std::string property = json.at("property");
    const Json& keys = json.at("keys");
    if (json.contains("bone")) {
        const auto ofBone = [&](auto member, auto read) {
            return drive(&Pose::bones, require(data.bones, json["bone"]), member, keys, read);
        };
        const auto readPair = [](const Json& pair) { return readVec2(pair); };
        if (property == "offset") return ofBone(&Pose::Bone::offset, readPair);
        if (property == "rotation") return ofBone(&Pose::Bone::rotation, readNumber);
        if (property == "scale") return ofBone(&Pose::Bone::scale, readPair);
    } else {
        const int slot = require(data.slots, json.at("slot"));
        const auto ofSlot = [&](auto member, auto read) {
            return drive(&Pose::slots, slot, member, keys, read);
        };
        // Names become indexes into this slot's own attachments, so playing needs no lookup by
        // name.
        const auto readShown = [&](const Json& name) { return readChoice(data.slots[slot], name); };
        if (property == "opacity") return ofSlot(&Pose::Slot::opacity, readNumber);
        if (property == "color") return ofSlot(&Pose::Slot::color, readRgb);
        if (property == "shows") return ofSlot(&Pose::Slot::shows, readShown);
    }
    // Also reached when the property belongs to the other kind of part, such as "opacity" on a
    // bone.
    throw std::runtime_error("unknown property \"" + property + "\"");
}

Animation readAnimation(const Json& json, const SkeletonData& data) {
    // The length comes from the file and not from the last key. A negative one counts as 0.
    Animation animation{json.at("name"), std::max(json.value("duration", 0.f), 0.f), {}};
    for (const Json& track : itemsOf(json, "tracks")) {
        animation.tracks.push_back(readTrack(track, data));
    }
    return animation;
}

SkeletonDataPtr readSkeleton(const Json& json, const pictures::Sheet& sheet, std::string name) {
    auto data = std::make_shared<SkeletonData>();
    data->name = std::move(name);
    // The root has no parent and takes index 0. It must be there before the first bone is read, as
    // it is the default parent, and it is the default bone of slots.
    data->bones.push_back({"root"});
    for (const Json& bone : itemsOf(json, "bones")) readBone(bone, *data);
    // Default entries mean no departure from the rest, one for each bone including the root.
    data->rest.bones.resize(data->bones.size());
    for (const Json& slot : json.at("slots")) readSlot(slot, sheet, *data);
    for (const Json& animation : itemsOf(json, "animations")) {
        data->animations.push_back(readAnimation(animation, *data));
    }
    return data;
}

}  // namespace

SkeletonDataPtr loadSkeletonData(const std::string& sheetFile, const std::string& skeletonFile) {
    const auto sheet = pictures::loadSheet(sheetFile);
    if (!sheet) return nullptr;
    const auto read = [&](const Json& json) { return readSkeleton(json, *sheet, skeletonFile); };
    return readJsonAsset(skeletonFile, read).value_or(nullptr);
}

void Pose::blendTowards(const Pose& other, float share) {
    // A share of 0 keeps this pose's value and 1 takes the other's.
    const auto blend = [share](auto& value, auto goal) { value = glm::mix(value, goal, share); };
    // The other pose needs at least as many bones and slots as this one, since both are read by
    // the same index.
    for (std::size_t index = 0; index < bones.size(); ++index) {
        blend(bones[index].offset, other.bones[index].offset);
        blend(bones[index].scale, other.bones[index].scale);
        // The short way round, so that a bone that has been spinning does not unwind.
        float& rotation = bones[index].rotation;
        // From 350 towards 10 the difference of -340 becomes 20, so a share of 0.5 gives 360, the
        // middle of the short way.
        rotation += std::remainder(other.bones[index].rotation - rotation, 360.f) * share;
    }
    for (std::size_t index = 0; index < slots.size(); ++index) {
        blend(slots[index].color, other.slots[index].color);
        blend(slots[index].opacity, other.slots[index].opacity);
    }
}

std::vector<Transform> SkeletonData::place(const Pose& pose) const {
    std::vector<Transform> placed;
    placed.reserve(bones.size());
    for (const Bone& bone : bones) {
        // The number of bones placed so far is the index of the one in hand.
        const Pose::Bone& moved = pose.bones[placed.size()];
        // Offsets and rotations add while scales multiply, so a default pose leaves the bone at
        // its rest.
        const Transform own = placement(bone.position + moved.offset,
                                        bone.rotation + moved.rotation, bone.scale * moved.scale);
        // The parent is already placed. With no rotation or scaling, a bone at (5, 0) on a parent
        // at (10, 0) ends up at (15, 0).
        placed.push_back(bone.parent == kNotFound ? own : placed[bone.parent] * own);
    }
    return placed;
}

}  // namespace engine
