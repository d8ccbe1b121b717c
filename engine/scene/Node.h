// The element of the scene graph: a place, a look, children, and the actions, timers and listeners
// that live while it is on stage. Any callback may remove any node: it lasts out the frame.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/action/Action.h"
#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/scene/Touch.h"

namespace engine {

class Canvas;
class Task;

inline constexpr int kNoTag = -1;

// Where and how a node is drawn: its own space in the window, and its colour with the opacity.
struct DrawState {
    Transform transform{1};
    Color tint = kWhite;
};

class Node : public Ref {
public:
    static Node* create() { return make<Node>(); }
    Node();
    ~Node() override;
    static int aliveCount();

    // Place. The position is that of the anchor, measured from the parent's bottom left corner.
    Vec2 position() const { return m_position; }
    void setPosition(Vec2 position) { m_position = position; }
    void setPosition(float x, float y) { m_position = {x, y}; }
    // A displacement on top of the position, which a layout's timeline has to itself.
    Vec2 offset() const { return m_offset; }
    void setOffset(Vec2 offset) { m_offset = offset; }
    Vec2 anchor() const { return m_anchor; }
    void setAnchor(Vec2 anchor) { m_anchor = anchor; }
    Size size() const { return m_size; }
    virtual void setSize(Size size) { m_size = size; }
    Vec2 scale() const { return m_scale; }
    void setScale(float scale) { m_scale = {scale, scale}; }
    void setScale(float x, float y) { m_scale = {x, y}; }
    float rotation() const { return m_rotation; }
    void setRotation(float degreesClockwise) { m_rotation = degreesClockwise; }
    float turn() const { return m_turn; }
    void setTurn(float degreesAboutVerticalAxis) { m_turn = degreesAboutVerticalAxis; }

    virtual Transform toParent() const;
    Transform toWindow() const;
    Vec2 toWindow(Vec2 localPoint) const;
    Vec2 toLocal(Vec2 windowPoint) const;
    Rect boxInParent() const;
    Rect boxInWindow() const;

    // Look. A node that cascades hands its opacity or colour down to its children.
    bool isVisible() const { return m_visible; }
    void setVisible(bool visible) { m_visible = visible; }
    bool isShown() const;  // on stage, and visible with all its ancestors
    int opacity() const { return m_color.a; }
    void setOpacity(int opacity);
    Color color() const { return m_color.withAlpha(255); }
    void setColor(Color color) { m_color = color.withAlpha(m_color.a); }
    void setCascadeOpacity(bool cascade) { m_cascadesOpacity = cascade; }
    void setCascadeColor(bool cascade) { m_cascadesColor = cascade; }

    const std::string& name() const { return m_name; }
    void setName(std::string name) { m_name = std::move(name); }
    int tag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }

    // Tree. Children draw by z, then by arrival; a negative z draws behind the parent.
    // Adding null does nothing; a node that has a parent is moved, and keeps its actions.
    template <class T>
    T* add(T* child, int z = 0) {
        adopt(child, z);
        return child;
    }
    template <class T>
    T* add(T* child, int z, Vec2 position) {
        if (child) child->setPosition(position);
        return add(child, z);
    }
    // Removing ends the actions and timers of the node and all below it.
    void remove();
    void removeChild(std::string_view name);  // nothing when there is none
    void removeChildren();
    Node* parent() const { return m_parent; }
    const std::vector<Ptr<Node>>& children() const { return m_children; }
    int z() const { return m_z; }
    void setZ(int z);

    // A child by its name or a path of names ("bg/Button_1"); null when there is no such T.
    template <class T = Node>
    T* find(std::string_view path) const {
        return dynamic_cast<T*>(findPath(path));
    }
    Node* findByTag(int tag) const;

    // A child that has to be there. When it isn't, that is reported and an empty T takes its
    // place, so that a damaged layout shows less but never crashes.
    template <class T = Node>
    T* child(std::string_view path) {
        T* found = find<T>(path);
        return found ? found : static_cast<T*>(standIn(path, make<T>()));
    }

    // Actions and timers run only while the node is on stage.
    void run(Action action);
    void after(float seconds, std::function<void()> callback);
    void stopActions();

    // Scheduling a key or method again only renews its interval. An interval of 0 is every frame.
    void schedule(std::string key, float interval, std::function<void(float)> callback);
    void unschedule(std::string_view key);
    bool isScheduled(std::string_view key) const;
    // The same for a method that takes the elapsed seconds, or nothing.
    template <class T, class... Seconds>
    void schedule(void (T::*method)(Seconds...), float interval) {
        schedule(keyOf(method), interval, [this, method]([[maybe_unused]] float seconds) {
            (static_cast<T*>(this)->*method)(Seconds(seconds)...);
        });
    }
    template <class T, class... Seconds>
    void unschedule(void (T::*method)(Seconds...)) {
        unschedule(keyOf(method));
    }

    // Ends the actions and timers of this node and all below it.
    void cleanup();

    // Input. A node has one touch listener; the reference stays good until the next is set.
    TouchListener& listenToTouches(TouchListener listener);
    void swallowTouches() { listenToTouches({}); }
    // A key goes to the front-most shown node that listens, and to no other.
    void listenToKeys(std::function<void(Key)> released) { m_keyListener = std::move(released); }

    bool isOnStage() const { return m_onStage; }
    // Called once the children have entered, or left.
    virtual void onEnter() {}
    virtual void onExit() {}

    void render(Canvas& canvas, const DrawState& parent) const;
    // Visits the shown nodes from here down, front-most first.
    void visitFrontToBack(const std::function<void(Node&)>& visit);

protected:
    virtual Node* findPath(std::string_view path) const;
    // Draws this node alone, in its own space.
    virtual void draw(Canvas&, const DrawState&) const {}
    // Draws this node among its children; a node that clips wraps this.
    virtual void drawWithChildren(Canvas& canvas, const DrawState& state) const;

private:
    friend class ClippingNode;
    friend class Stage;
    friend class Input;

    struct OwnedTask {
        std::shared_ptr<Task> task;
        std::string key;  // empty for an action
    };

    template <class Method>
    static std::string keyOf(Method method) {
        return {reinterpret_cast<const char*>(&method), sizeof method};
    }

    void adopt(Node* child, int z);
    void insertByZ(Ptr<Node> child);
    void detach();
    void setOnStage(bool onStage);
    Node* standIn(std::string_view path, Node* empty);
    void start(OwnedTask owned);
    Task* findTask(std::string_view key) const;

    Vec2 m_position{};
    Vec2 m_offset{};
    Vec2 m_anchor{};
    Vec2 m_scale{1, 1};
    Size m_size;
    float m_rotation = 0;
    float m_turn = 0;
    Color m_color;
    bool m_visible = true;
    bool m_cascadesOpacity = false;
    bool m_cascadesColor = false;
    bool m_onStage = false;
    int m_z = 0;
    int m_tag = kNoTag;
    std::string m_name;
    Node* m_parent = nullptr;
    std::vector<Ptr<Node>> m_children;
    std::vector<OwnedTask> m_tasks;
    std::shared_ptr<TouchListener> m_touchListener;
    std::function<void(Key)> m_keyListener;
};

}  // namespace engine
