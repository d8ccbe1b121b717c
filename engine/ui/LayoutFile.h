// What a layout file says (see docs/asset-formats.md): the nodes to build, and the tracks of their
// timeline. A file is read once and kept; whatever is wrong with it is reported under its name.
#pragma once

#include "engine/anim/Track.h"
#include "engine/scene/Node.h"
#include "engine/storage/JsonAsset.h"

namespace engine {

struct LayoutTrack {
    std::string nodePath;
    Track<Vec2> keys;  // a single number is in both halves
    void (*apply)(Node& node, Vec2 value);
};

class LayoutFile {
public:
    // Null when it is missing or malformed.
    static const LayoutFile* get(const std::string& name);

    // Makes `root` the file's root; false when a node is malformed.
    bool buildInto(Node& root) const;
    // Null when there is no such part.
    Node* buildPart(std::string_view path) const;

    const std::vector<LayoutTrack>& tracks() const { return m_tracks; }
    // Null when the track names a node that isn't there.
    Node* targetOf(const LayoutTrack& track, Node& root) const;

private:
    LayoutFile(std::string name, const Json& file);

    std::string m_name;
    Json m_root;
    std::vector<LayoutTrack> m_tracks;
};

}  // namespace engine
