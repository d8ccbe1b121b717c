/*
 * Keeps the tree of nodes and carries transforms, tints, stage state and tasks through it.
 * Children are sorted by z, and drawing, visiting and inserting all rely on that order. Entering
 * or leaving the stage travels down the tree, pausing or resuming tasks before the hooks run.
 * Since hooks may move or remove nodes, the code walks copies of the child list and reads the
 * state again after each call.
 */
#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>
#include <glm/matrix.hpp>
#include <glm/trigonometric.hpp>

#include "engine/action/Step.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

int nodesAlive = 0;

// The first child that draws in front of its parent.
auto firstInFront(const std::vector<Ptr<Node>>& children) {
    // A binary search, which works only while the children are sorted by z.
    return std::ranges::partition_point(children, [](Node* child) { return child->z() < 0; });
}

}  // namespace

Node::Node() {
    ++nodesAlive;
}

Node::~Node() {
    // The scheduler was handed these tasks too, so they are ended lest they act on a node that is
    // gone.
    for (const OwnedTask& owned : m_tasks) owned.task->end();
    // A child may be held elsewhere and live on; its parent pointer must not dangle.
    for (Node* child : m_children) child->m_parent = nullptr;
    --nodesAlive;
}

int Node::aliveCount() {
    return nodesAlive;
}

// Place

Transform Node::toParent() const {
    Vec2 scale = m_scale;
    // A turn is shown by squeezing the width: 60 degrees halves it, 90 leaves nothing, 180 mirrors
    // it.
    if (m_turn != 0) scale.x *= std::cos(glm::radians(m_turn));
    Transform transform = placement(m_position + m_offset, m_rotation, scale);
    // Moves the origin so that the anchor lands on the position. A 100 by 40 node anchored at its
    // middle shifts by (-50, -20), in its own scaled and rotated space.
    transform[2] = transform * glm::vec3(-m_size.at(m_anchor.x, m_anchor.y), 1);
    return transform;
}

Transform Node::toWindow() const {
    return m_parent ? m_parent->toWindow() * toParent() : toParent();
}

Vec2 Node::toWindow(Vec2 localPoint) const {
    return transformed(toWindow(), localPoint);
}

Vec2 Node::toLocal(Vec2 windowPoint) const {
    return transformed(glm::inverse(toWindow()), windowPoint);
}

Rect Node::boxInParent() const {
    return transformed(toParent(), Rect{{0, 0}, m_size});
}

Rect Node::boxInWindow() const {
    return transformed(toWindow(), Rect{{0, 0}, m_size});
}

// Look

bool Node::isShown() const {
    return m_onStage && m_visible && (!m_parent || m_parent->isShown());
}

void Node::setOpacity(int opacity) {
    m_color.a = static_cast<std::uint8_t>(std::clamp(opacity, 0, 255));
}

void Node::render(Canvas& canvas, const DrawState& parent) const {
    const Color tint = modulate(m_color, parent.tint);
    // A transparent node that doesn't cascade its opacity still has to be entered, as its children
    // may be visible.
    if (!m_visible || (tint.a == 0 && m_cascadesOpacity)) return;
    drawWithChildren(canvas, {parent.transform * toParent(), tint});
}

void Node::drawWithChildren(Canvas& canvas, const DrawState& state) const {
    // What isn't cascaded starts afresh for the children. A red tint at alpha 128 that cascades
    // only opacity reaches them as white at 128.
    const Color inherited = m_cascadesColor ? state.tint : kWhite;
    const DrawState below{state.transform,
                          inherited.withAlpha(m_cascadesOpacity ? state.tint.a : 255)};
    const auto renderChild = [&](Node* child) { child->render(canvas, below); };
    const auto front = firstInFront(m_children);
    std::for_each(m_children.begin(), front, renderChild);
    if (state.tint.a > 0) draw(canvas, state);
    std::for_each(front, m_children.end(), renderChild);
}

void Node::visitFrontToBack(const std::function<void(Node&)>& visit) {
    if (!m_visible) return;
    const auto visitChild = [&](Node* child) { child->visitFrontToBack(visit); };
    // The reversed boundary starts at the last child behind the parent. Children with z -1, 0 and
    // 2 are visited as 2, 0, this node, -1.
    const auto behind = std::make_reverse_iterator(firstInFront(m_children));
    std::for_each(m_children.crbegin(), behind, visitChild);
    visit(*this);
    std::for_each(behind, m_children.crend(), visitChild);
}

// Tree

void Node::adopt(Node* child, int z) {
    if (!child) return;
    // Detached without a cleanup, so a moved node keeps its actions.
    child->detach();
    child->m_parent = this;
    child->m_z = z;
    insertByZ(child);
    if (m_onStage) child->setOnStage(true);
}

void Node::insertByZ(Ptr<Node> child) {
    // Lands after siblings of equal z, which keeps them in order of arrival.
    const auto place = std::ranges::upper_bound(m_children, child->m_z, {},
                                                [](Node* sibling) { return sibling->m_z; });
    m_children.insert(place, std::move(child));
}

void Node::setZ(int z) {
    if (std::exchange(m_z, z) == z || !m_parent) return;
    // Holds the node while it is out of the list, whose pointer may be the last one. It comes back
    // behind its equals in the order, as if newly arrived.
    const Ptr<Node> self = this;
    std::erase(m_parent->m_children, self);
    m_parent->insertByZ(self);
}

void Node::detach() {
    if (!m_parent) return;
    // Erasing the parent's pointer below could otherwise destroy the node in the middle of this
    // method.
    keepForFrame();
    setOnStage(false);
    // The parent is read again because an onExit hook may have detached the node already.
    if (Node* parent = std::exchange(m_parent, nullptr)) std::erase(parent->m_children, this);
}

void Node::remove() {
    // Detaching comes first, so onExit still finds the tasks in place.
    detach();
    cleanup();
}

void Node::removeChild(std::string_view name) {
    if (Node* found = find(name)) found->remove();
}

void Node::removeChildren() {
    // Each removal erases from the child list, so the loop needs a copy.
    for (Node* child : std::vector(m_children)) child->remove();
}

void Node::setOnStage(bool onStage) {
    // Nothing happens without a change, so the hooks don't run twice for one entry.
    if (std::exchange(m_onStage, onStage) == onStage) return;
    for (const OwnedTask& owned : m_tasks) owned.task->setPaused(!onStage);
    for (Node* child : std::vector(m_children)) {
        // Skips children that a sibling's hook has moved away, and passes on the current state,
        // which a hook may have flipped.
        if (child->m_parent == this) child->setOnStage(m_onStage);
    }
    if (m_onStage != onStage) return;  // a child's hook has moved this node meanwhile
    onStage ? onEnter() : onExit();
}

Node* Node::findPath(std::string_view path) const {
    const std::size_t slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    // Only the first child of that name is followed, even if a later namesake holds the rest of
    // the path.
    for (Node* child : m_children) {
        if (child->m_name != name) continue;
        return slash == std::string_view::npos ? child : child->findPath(path.substr(slash + 1));
    }
    return nullptr;
}

Node* Node::findByTag(int tag) const {
    const auto found = std::ranges::find(m_children, tag, [](Node* child) { return child->m_tag; });
    return found == m_children.end() ? nullptr : found->get();
}

Node* Node::standIn(std::string_view path, Node* empty) {
    reportMissing(m_name + "/" + std::string(path), "no such child");
    return add(empty);
}

// Actions and timers

void Node::start(OwnedTask owned) {
    // Ended tasks stay listed until the next start sweeps them out, so searches have to skip them.
    std::erase_if(m_tasks, [](const OwnedTask& old) { return old.task->hasEnded(); });
    // A task started off stage waits, paused, until setOnStage resumes it.
    owned.task->setPaused(!m_onStage);
    scheduler().add(owned.task);
    m_tasks.push_back(std::move(owned));
}

void Node::run(Action action) {
    start({taskFor(std::move(action), *this), {}});
}

void Node::after(float seconds, std::function<void()> callback) {
    run(sequence(delay(seconds), call(std::move(callback))));
}

void Node::stopActions() {
    for (const OwnedTask& owned : m_tasks) {
        // Timers carry a key and go on running.
        if (owned.key.empty()) owned.task->end();
    }
}

Task* Node::findTask(std::string_view key) const {
    for (const OwnedTask& owned : m_tasks) {
        if (owned.key == key && !owned.task->hasEnded()) return owned.task.get();
    }
    return nullptr;
}

void Node::schedule(std::string key, float interval, std::function<void(float)> callback) {
    // While the key's timer is running the new callback is dropped; to replace it, unschedule
    // first.
    if (auto* running = dynamic_cast<Timer*>(findTask(key))) {
        running->setInterval(interval);
        return;
    }
    start({std::make_shared<Timer>(interval, std::move(callback)), std::move(key)});
}

void Node::unschedule(std::string_view key) {
    if (Task* running = findTask(key)) running->end();
}

bool Node::isScheduled(std::string_view key) const {
    return findTask(key) != nullptr;
}

// The children stay attached and the stage state is untouched, so the node can run new actions
// afterwards.
void Node::cleanup() {
    // Dropping the tasks too frees whatever their callbacks hold, which may be this very node.
    for (const OwnedTask& owned : std::exchange(m_tasks, {})) owned.task->end();
    for (Node* child : m_children) child->cleanup();
}

TouchListener& Node::listenToTouches(TouchListener listener) {
    // A new object each time, so touches claimed through the previous listener stop being
    // delivered.
    m_touchListener = std::make_shared<TouchListener>(std::move(listener));
    return *m_touchListener;
}

}  // namespace engine
