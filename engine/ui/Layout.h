// A screen's nodes and their timeline, from a layout file. Children are found by name:
// `layout->child<Button>("bg/Button_x")`; a text is a Label, a bar a ProgressBar, and the children
// of a scrolling view are found as if they were its own.
#pragma once

#include <map>
#include <optional>

#include "engine/scene/Node.h"

namespace engine {

class LayoutFile;

class Layout : public Node {
public:
    // A missing or malformed file is reported and gives an empty layout, whose timeline still runs.
    static Layout* load(const std::string& file);

    // A fresh copy of the part at `path` as the file describes it: the model of a list's items.
    // When there is none, that is reported and the copy is an empty node.
    Node* instantiate(std::string_view path) const;

    // The timeline runs at 60 frames a second while the layout is on stage. `ended` is called once,
    // at the last frame, unless another range is played before that.
    void play(int firstFrame, int lastFrame, std::function<void()> ended = {});
    void loop(int firstFrame, int lastFrame);
    // Called whenever the timeline reaches the frame; a second callback of a key replaces the
    // first.
    void onFrame(int frame, const std::string& key, std::function<void()> callback);

private:
    // The node that one of the file's tracks animates, and the value it was last given.
    struct Target {
        Weak<Node> node;
        std::optional<Vec2> value{};
    };

    struct Cue {
        int frame;
        std::function<void()> callback;
    };

    struct Playhead {
        int first = 0;
        int last = 0;
        bool loops = false;
        std::function<void()> ended{};
        double time = first;  // in frames
        int nextFrame = first;
    };

    void start(Playhead playhead);
    void advance(float seconds);
    bool fireCues(int frame);
    void pose(float frame);

    const LayoutFile* m_file = nullptr;
    std::vector<Target> m_targets;
    std::map<std::string, Cue> m_cues;
    Playhead m_playhead;
    int m_rangesStarted = 0;
};

}  // namespace engine
