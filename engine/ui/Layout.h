// A screen's nodes and their timeline, from a layout file. Children are found by name:
// `layout->child<Button>("bg/Button_x")`; a text is a Label, a bar a ProgressBar, and the children
// of a scrolling view are found as if they were its own.
#pragma once

#include "engine/scene/Node.h"

namespace engine {

class Layout : public Node {
public:
    // A missing or malformed file is reported and gives an empty layout, whose timeline still runs.
    static Layout* load(const std::string& file);

    // A fresh copy of the part at `path` as the file describes it: the model of a list's items.
    Node* instantiate(std::string_view path) const;

    // The timeline runs at 60 frames a second while the layout is on stage. `ended` is called once,
    // at the last frame, unless another range is played before that.
    void play(int firstFrame, int lastFrame, std::function<void()> ended = {});
    void loop(int firstFrame, int lastFrame);
    // Called whenever the timeline reaches the frame; a second callback of a key replaces the
    // first.
    void onFrame(int frame, const std::string& key, std::function<void()> callback);
};

}  // namespace engine
