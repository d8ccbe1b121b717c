/*
 * Answers questions about the screen by walking the running scene from front to back and picking
 * nodes out of that list by class, name or kind. Class names come from the run-time type of a
 * node. Without a scene the lists and the scene's class are empty and a search finds null. The
 * nodes are plain pointers into the scene, to be used before it changes.
 */
#include "tools/drive/Screen.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <typeindex>
#include <unordered_map>

#include "engine/scene/Label.h"
#include "engine/scene/Stage.h"
#include "engine/ui/Widget.h"

namespace drive {

using namespace engine;

namespace {

// The game's layers that are neither a scene's own layer nor a popup.
constexpr std::string_view kNoPopups[] = {"Layer",      "ColorLayer", "Scene",
                                          "GameKernel", "HardGame",   "MainLayer",
                                          "ShopLayer",  "TiLiLayer",  "PetLayer"};

std::string demangled(const char* symbol) {
    // The buffer comes from malloc and is the caller's to free, so the text is copied first. A
    // failed call gives null, and the raw symbol is used.
    char* text = abi::__cxa_demangle(symbol, nullptr, nullptr, nullptr);
    const std::string name = text ? text : symbol;
    std::free(text);
    // Without a colon, rfind gives npos, and npos + 1 is 0, so the whole name stays;
    // "drive::Monkey" becomes "Monkey".
    return name.substr(name.rfind(':') + 1);
}

// Takes the scene's first child for its own layer.
Node* sceneLayer() {
    if (!stage().scene()) return nullptr;
    const auto& children = stage().scene()->children();
    return children.empty() ? nullptr : children.front().get();
}

bool endsPath(const Node* node, std::string_view path) {
    // Compares from the last name upwards: for "bg/Button_1" the node must be Button_1, and the
    // rest, "bg", is then matched against its nearest named ancestor. The path may begin at any
    // depth.
    const std::size_t slash = path.rfind('/');
    if (!node || node->name() != path.substr(slash + 1)) return false;
    if (slash == std::string_view::npos) return true;
    // A scrolling view's container has no name and takes no place in a path.
    const Node* above = node->parent();
    while (above && above->name().empty()) above = above->parent();
    return endsPath(above, path.substr(0, slash));
}

}  // namespace

std::string className(const Node& node) {
    static std::unordered_map<std::type_index, std::string> names;
    // Each type is demangled once, when it is first met.
    auto [entry, isNew] = names.try_emplace(typeid(node));
    if (isNew) entry->second = demangled(typeid(node).name());
    return entry->second;
}

std::string sceneClass() {
    return sceneLayer() ? className(*sceneLayer()) : "";
}

std::vector<std::string> popupClasses() {
    std::vector<std::string> classes;
    for (Node* node : shownNodes()) {
        if (!dynamic_cast<Layer*>(node) || node == sceneLayer()) continue;
        // Compares the exact class, so a class derived from a listed one still counts as a popup.
        if (std::ranges::count(kNoPopups, className(*node)) == 0)
            classes.push_back(className(*node));
    }
    return classes;
}

std::vector<Node*> shownNodes() {
    std::vector<Node*> nodes;
    if (stage().scene())
        stage().scene()->visitFrontToBack([&](Node& node) { nodes.push_back(&node); });
    return nodes;
}

Node* findShown(std::string_view name) {
    std::vector<Node*> nodes = shownNodes();
    std::erase_if(nodes, [&](Node* node) { return !endsPath(node, name); });
    const Rect window{{0, 0}, windowSize()};
    // Moves the matches that are in the window and within reach to the front, keeping the order
    // within both groups. If there are none, the front-most match is returned all the same.
    std::ranges::stable_partition(nodes, [&](Node* node) {
        const Vec2 centre = node->boxInWindow().centre();
        const auto* widget = dynamic_cast<Widget*>(node);
        return window.contains(centre) && (!widget || widget->isReachableAt(centre));
    });
    return nodes.empty() ? nullptr : nodes.front();
}

std::vector<std::string> shownTexts() {
    std::vector<std::string> texts;
    for (Node* node : shownNodes()) {
        if (auto* label = dynamic_cast<Label*>(node)) texts.push_back(label->text());
    }
    return texts;
}

}  // namespace drive
