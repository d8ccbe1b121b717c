// Looking at the screen: its nodes, its pixels, and what it lacked.
#include "engine/core/Log.h"
#include "engine/render/Snapshot.h"
#include "engine/scene/Label.h"
#include "tools/drive/Commands.h"
#include "tools/drive/Screen.h"

namespace drive {

using namespace engine;

namespace {

// Goes down the tree recursively. A hidden child is left out together with all that is under it,
// but the node passed in is described whether visible or not. The text is null for anything but a
// label.
Json describe(const Node& node) {
    const Rect box = node.boxInWindow();
    const auto* label = dynamic_cast<const Label*>(&node);
    Json children = Json::array();
    for (const Node* child : node.children()) {
        if (child->isVisible()) children.push_back(describe(*child));
    }
    return {{"name", node.name()},
            {"class", className(node)},
            {"tag", node.tag()},
            {"box", {box.origin.x, box.origin.y, box.size.width, box.size.height}},
            {"text", label ? Json(label->text()) : Json()},
            {"children", std::move(children)}};
}

void tree(Driver&, Arguments&, Json& answer) {
    // The root is null while no scene is running.
    answer["root"] = stage().scene() ? describe(*stage().scene()) : Json();
}

void shot(Driver&, Arguments& arguments, Json& answer) {
    // The whole rest of the line is the path, so it may contain spaces.
    const std::string path = arguments.rest();
    const auto snapshot = Snapshot::take();
    // Checked before anything is written, so a missing context is not mistaken for a bad path. The
    // draw calls are answered only once the picture has been saved.
    if (!snapshot) throw Refusal("no OpenGL ES 2 context");
    if (!snapshot->save(path)) throw Refusal("cannot write " + path);
    answer["drawCalls"] = snapshot->drawCalls;
}

void stats(Driver&, Arguments&, Json& answer) {
    answer["nodes"] = Node::aliveCount();
    answer["missing"] = missingNames();
}

}  // namespace

CommandTable screenCommands() {
    return {{"tree", tree}, {"shot", shot}, {"stats", stats}};
}

}  // namespace drive
