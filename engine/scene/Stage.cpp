/*
 * Runs each frame as a scene change, the tasks, another scene change and the end of the frame for
 * counted objects. Frames and inputs open a transaction first, so it closes after all they do.
 * Scenes are swapped only in `changeScene`, while the overlay stays until shutdown.
 */
#include "engine/scene/Stage.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Clock.h"
#include "engine/core/Scheduler.h"
#include "engine/storage/Transaction.h"

namespace engine {

Size Stage::size() const {
    // A design height of 1280 on a screen of 1080 by 2400 gives a width of 576.
    return {std::round(m_design.height * m_screen.width / m_screen.height), m_design.height};
}

void Stage::advance(float seconds) {
    if (!m_running) return;
    const Transaction frame;
    wallClock::advance(seconds);
    changeScene();
    // After a stall of 2 seconds the wall clock moves by 2, the tasks by 0.25.
    scheduler().advance(std::min(seconds, kLongestStep));
    // A scene asked for during the tasks is on stage before the next `render`.
    changeScene();
    Ref::endFrame();
}

void Stage::touch(TouchEvent event, Vec2 position) {
    const Transaction input;
    m_input.touch(roots(), event, position);
}

void Stage::releaseKey(Key key) {
    const Transaction input;
    Input::releaseKey(roots(), key);
}

void Stage::changeScene() {
    // Loops because a scene may ask for another as it enters.
    while (m_nextScene) {
        if (m_scene) leave(*m_scene);
        m_scene = std::exchange(m_nextScene, nullptr);
        m_scene->setOnStage(true);
    }
}

void Stage::retire(Node& node) {
    Node* root = &node;
    while (root->parent()) root = root->parent();
    if (root != m_overlay) leave(*root);
}

void Stage::leave(Node& root) {
    // Comes before anything that could drop the last reference to the root.
    root.keepForFrame();
    root.setOnStage(false);
    root.cleanup();
}

void Stage::render(Canvas& canvas) const {
    if (m_scene) m_scene->render(canvas, {});
    if (m_overlay) m_overlay->render(canvas, {});
}

std::vector<Node*> Stage::roots() const {
    std::vector<Node*> roots{m_overlay, m_scene};
    std::erase(roots, nullptr);
    return roots;
}

Layer* Stage::overlay() {
    if (!m_overlay) {
        m_overlay = Layer::create();
        m_overlay->setOnStage(true);
    }
    return m_overlay;
}

void Stage::shutDown() {
    for (Node* root : roots()) leave(*root);
    m_scene = m_nextScene = nullptr;
    m_overlay = nullptr;
    m_input = {};
    scheduler().clear();
    Ref::endFrame();
}

Stage& stage() {
    static auto* instance = new Stage;
    return *instance;
}

}  // namespace engine
