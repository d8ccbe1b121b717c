/*
 * Turns the JSON of a layout file into nodes and the tracks that animate them. A node is made by
 * the word in its type field, then given the fields that all types share, then its children are
 * built the same way and attached. The same building serves a whole layout and a single part of
 * it. Tracks are read once, when the file is loaded, while nodes are built from the kept JSON each
 * time they are asked for.
 */
#include "engine/ui/LayoutFile.h"

#include <cmath>
#include <map>

#include "engine/anim/Particles.h"
#include "engine/anim/Skeleton.h"
#include "engine/scene/Label.h"
#include "engine/scene/ProgressBar.h"
#include "engine/ui/ScrollView.h"

namespace engine {
namespace {

constexpr const char* kDefaultFont = "fonts/grobold.ttf";

// Fields. Like everything below, these throw on what is malformed.

Size sizeIn(const Json& fields, const char* name) {
    const Vec2 size = readVec2(fields, name);
    return {size.x, size.y};
}

// The fallback is for an absent field only; one that is present has to be readable.
Color colorIn(const Json& fields, const char* name, Color fallback) {
    return fields.contains(name) ? readColor(fields[name]) : fallback;
}

// Returns a reference into `choices`, so the map must outlive its use; the callers' maps are
// static.
template <class T>
const T& oneOf(const std::map<std::string, T>& choices, const std::string& name) {
    const auto found = choices.find(name);
    if (found == choices.end()) throw std::runtime_error("unknown word \"" + name + "\"");
    return found->second;
}

// The types of node

template <class View>
Node* makePicture(const Json& fields) {
    return make<View>(fields.value("picture", ""));
}

Node* makeText(const Json& fields) {
    static const std::map<std::string, Align> kAligns{
        {"left", Align::Left}, {"center", Align::Center}, {"right", Align::Right}};
    // An absent outline or shadow becomes an empty object, so that each of its fields falls back
    // by itself: black, with width 0 for the outline.
    const Json outline = fields.value("outline", Json::object());
    const Json shadow = fields.value("shadow", Json::object());
    const TextStyle style{
        .font = fields.value("font", kDefaultFont),
        .size = fields.value("fontSize", TextStyle{}.size),
        .color = colorIn(fields, "textColor", kWhite),
        .outline = {colorIn(outline, "color", kBlack), outline.value("width", 0.0f)},
        .shadow = {colorIn(shadow, "color", kBlack), readVec2(shadow, "offset")},
        .align = oneOf(kAligns, fields.value("align", "center")),
        .wrapWidth = fields.value("wrap", 0.0f),
        .lineHeight = fields.value("lineHeight", 0.0f),
        .fitWidth = fields.value("fit", 0.0f),
    };
    return Label::create(fields.value("text", ""), style);
}

Node* makePanel(const Json& fields) {
    Panel* panel = Panel::create();
    panel->setFill(colorIn(fields, "fill", kBlack.withAlpha(0)));
    panel->setClips(fields.value("clip", false));
    return panel;
}

Node* makeBar(const Json& fields) {
    ProgressBar* bar = ProgressBar::create(fields.value("picture", ""));
    bar->setPercent(fields.value("percent", 100.0f));
    return bar;
}

Node* withScrollFields(ScrollView* view, const Json& fields) {
    static const std::map<std::string, Direction> kDirections{
        {"vertical", Direction::Vertical}, {"horizontal", Direction::Horizontal}};
    view->setDirection(oneOf(kDirections, fields.value("direction", "vertical")));
    view->setInnerSize(sizeIn(fields, "innerSize"));
    view->setBounces(fields.value("bounce", true));
    return view;
}

Node* makeList(const Json& fields) {
    auto* list = make<ListView>();
    list->setGap(fields.value("gap", 0.0f));
    return withScrollFields(list, fields);
}

Node* makeSkeleton(const Json& fields) {
    // "hero" leads to ani/hero/skeleton.atlas and ani/hero/skeleton.json.
    const std::string stem = "ani/" + fields.value("skeleton", "") + "/skeleton";
    Skeleton* skeleton = Skeleton::create(loadSkeletonData(stem + ".atlas", stem + ".json"));
    if (fields.contains("animation")) skeleton->play(fields.value("animation", ""), Play::Loop);
    return skeleton;
}

Node* makeNode(const Json& fields) {
    // The table holds plain function pointers, so its lambdas can't capture, and those that make a
    // derived type must name Node* as their result to fit.
    static const std::map<std::string, Node* (*)(const Json&)> kTypes{
        {"node", [](const Json&) { return Node::create(); }},
        {"image", makePicture<ImageView>},
        {"button", makePicture<Button>},
        {"text", makeText},
        {"bitmapText", makeText},
        {"panel", makePanel},
        {"bar", makeBar},
        {"scroll", [](const Json& f) { return withScrollFields(make<ScrollView>(), f); }},
        {"list", makeList},
        {"pages", [](const Json&) -> Node* { return make<PageView>(); }},
        {"particles",
         [](const Json& f) -> Node* { return make<Particles>(f.value("effect", "")); }},
        {"skeleton", makeSkeleton},
    };
    // A node without a type throws here, as does one of an unknown type.
    return oneOf(kTypes, fields.at("type"))(fields);
}

// The tree

void setCommonFields(Node& node, const Json& fields) {
    node.setName(fields.value("name", ""));
    node.setTag(fields.value("tag", kNoTag));
    node.setZ(fields.value("z", 0));
    node.setPosition(readVec2(fields, "at"));
    // Anchor, opacity and touch fall back to what the node already has, so the defaults of its
    // type survive. Position, scale, rotation and colour are reset to fixed values.
    node.setAnchor(readVec2(fields, "anchor", node.anchor()));
    if (fields.contains("size")) node.setSize(sizeIn(fields, "size"));
    const Vec2 scale = readVec2(fields, "scale", {1, 1});
    node.setScale(scale.x, scale.y);
    node.setRotation(fields.value("rotation", 0.0f));
    node.setOpacity(fields.value("opacity", node.opacity()));
    node.setColor(colorIn(fields, "color", kWhite));
    node.setVisible(fields.value("visible", true));
    node.setCascadeOpacity(true);
    if (auto* widget = dynamic_cast<Widget*>(&node)) {
        widget->setTouchable(fields.value("touch", widget->isTouchable()));
    }
}

// The order of the tests matters: a ListView is a ScrollView too, but must take its children
// through append() to lay them out. In a plain scrolling view they go into the container, which is
// what moves.
void attach(Node& parent, Node* child) {
    if (auto* list = dynamic_cast<ListView*>(&parent)) {
        list->append(child);
    } else if (auto* view = dynamic_cast<ScrollView*>(&parent)) {
        view->container()->add(child, child->z());
    } else {
        parent.add(child, child->z());
    }
}

Node* build(Node* node, const Json& fields) {
    setCommonFields(*node, fields);
    for (const Json& child : itemsOf(fields, "children")) {
        // The child is complete, with its own children, before it is attached: attach() reads its
        // z, and a list measures its size.
        attach(*node, build(makeNode(child), child));
    }
    return node;
}

// For "bg/row/icon" this finds the child "bg" and looks in it for "row/icon". The first child of a
// name decides; a later one of the same name isn't tried. The root's own name is not part of the
// path.
const Json* partAt(const Json& parent, std::string_view path) {
    const std::size_t slash = path.find('/');
    for (const Json& child : itemsOf(parent, "children")) {
        if (child.value("name", "") != path.substr(0, slash)) continue;
        return slash == std::string_view::npos ? &child : partAt(child, path.substr(slash + 1));
    }
    return nullptr;
}

// The timeline

Vec2 readKeyValue(const Json& value) {
    return value.is_number() ? Vec2(value.get<float>()) : readVec2(value);
}

LayoutTrack readTrack(const Json& fields) {
    // Rotation, opacity and visible use x alone, while a scale given as one number applies to both
    // axes. Opacity is rounded because values between keys are fractions.
    static const std::map<std::string, void (*)(Node&, Vec2)> kProperties{
        {"offset", [](Node& node, Vec2 value) { node.setOffset(value); }},
        {"scale", [](Node& node, Vec2 value) { node.setScale(value.x, value.y); }},
        {"rotation", [](Node& node, Vec2 value) { node.setRotation(value.x); }},
        {"opacity", [](Node& node, Vec2 value) { node.setOpacity(std::lround(value.x)); }},
        {"visible", [](Node& node, Vec2 value) { node.setVisible(value.x != 0); }},
    };
    const std::string property = fields.at("property");
    Json keys = fields.at("keys");
    if (property == "visible") {
        // Forces a hard switch, whatever the key says. A value blended from 0 to 1 would be other
        // than 0 right after the first key, and the node would show too early.
        for (Json& key : keys) key = {key.at(0), key.at(1), "step"};
    }
    return {fields.value("node", ""), Track<Vec2>(keys, readKeyValue),
            oneOf(kProperties, property)};
}

}  // namespace

// A malformed track fails the whole file here, while the nodes under "root" are only checked once
// they are built.
LayoutFile::LayoutFile(std::string name, const Json& file)
    : m_name(std::move(name)), m_root(file.at("root")) {
    for (const Json& track : itemsOf(file, "tracks")) m_tracks.push_back(readTrack(track));
}

// The pointers stay valid because a map doesn't move its entries and nothing is erased. Failures
// aren't kept, so a file that couldn't be read is tried again at the next call.
const LayoutFile* LayoutFile::get(const std::string& name) {
    static std::map<std::string, LayoutFile> cache;
    if (const auto known = cache.find(name); known != cache.end()) return &known->second;
    auto file = readJsonAsset(name, [&](const Json& content) { return LayoutFile(name, content); });
    return file ? &cache.emplace(name, std::move(*file)).first->second : nullptr;
}

// When this returns false, `root` may already hold some of the nodes, so the caller has to discard
// it.
bool LayoutFile::buildInto(Node& root) const {
    try {
        build(&root, m_root);
        return true;
    } catch (const std::exception& error) {
        reportMissing(m_name, error.what());
        return false;
    }
}

// Each call builds new nodes, so copies of one part share nothing that is made here.
Node* LayoutFile::buildPart(std::string_view path) const {
    if (const Json* part = partAt(m_root, path)) return build(makeNode(*part), *part);
    reportMissing(m_name + "/" + std::string(path), "no such part");
    return nullptr;
}

// An empty path means the root itself.
Node* LayoutFile::targetOf(const LayoutTrack& track, Node& root) const {
    Node* target = track.nodePath.empty() ? &root : root.find(track.nodePath);
    if (!target) reportMissing(m_name + "/" + track.nodePath, "a track for no node");
    return target;
}

}  // namespace engine
