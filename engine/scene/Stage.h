// The stage shows one scene and runs its frames. Whoever owns the window, or stands in for one,
// tells it the screen's size, feeds it input and calls `advance` and `render`.
#pragma once

#include "engine/scene/Input.h"
#include "engine/scene/Layer.h"

namespace engine {

class Stage {
public:
    // After a stall, a frame's step is no longer than this.
    static constexpr float kLongestStep = 0.25f;

    // The window in design units: the design height, and a width that follows the screen's shape.
    Size size() const;
    Size screenSize() const { return m_screen; }
    void setScreenSize(Size pixels) { m_screen = pixels; }
    void fitToHeight(Size design) { m_design = design; }

    float frameInterval() const { return m_frameInterval; }
    void setFrameInterval(float seconds) { m_frameInterval = seconds; }
    void setRunning(bool running) { m_running = running; }

    Scene* scene() const { return m_scene; }
    // Takes effect between frames; the old scene lives until then.
    void replaceScene(Scene* scene) { m_nextScene = scene; }
    // Takes the scene that holds the node off the stage at once, ahead of its replacement: its
    // actions and timers end, and whatever it starts from then on waits for a stage it never
    // gets back. It is still drawn until the next scene is on stage.
    void retire(Node& node);

    // Runs one frame, unless the stage is stopped. What a frame or an input stores is one unit.
    void advance(float seconds);
    void render(Canvas& canvas) const;

    void touch(TouchEvent event, Vec2 position);
    // Cancels the current touch for everyone else who has claimed it.
    void seizeTouch(const Node& winner) { m_input.seize(winner); }
    void releaseKey(Key key);

    // A node that is drawn over every scene and is asked first about input: the host's own.
    Layer* overlay();

    // Lets go of the scene and of every task.
    void shutDown();

private:
    void changeScene();
    static void leave(Node& root);
    std::vector<Node*> roots() const;  // front-most first

    Size m_screen{720, 1280};
    Size m_design{720, 1280};
    float m_frameInterval = 1.0f / 60;
    bool m_running = true;
    Ptr<Scene> m_scene;
    Ptr<Scene> m_nextScene;
    Ptr<Layer> m_overlay;
    Input m_input;
};

Stage& stage();

inline Size windowSize() {
    return stage().size();
}

}  // namespace engine
