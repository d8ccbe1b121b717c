// The queue that shows the level map's popups one at a time: each joins when it is built and hands
// over when it closes. On any other scene a popup is not queued and shows at once.
#pragma once

#include <vector>

#include "engine/scene/Node.h"

// Where popups lie on a scene.
inline constexpr int kPopupZ = 500;

class UIManager {
public:
    static UIManager* getInstance();

    // Hides the popup when others are ahead of it.
    void AddUIList(engine::Node* popup);
    // Stacks the queued popups with the first on top.
    void ShowUI();
    // Forgets the first popup, which removes itself, and reveals the next.
    void NextUIShow();
    // Takes a popup off the screen and out of the queue, wherever it stands in it, if at all.
    void dismiss(engine::Node* popup);
    engine::Node* front() const { return m_queue.empty() ? nullptr : m_queue.front().get(); }
    int GetListSize() const { return static_cast<int>(m_queue.size()); }
    // Works on any scene, and leaves the popups as they are.
    void ClearUIList() { m_queue.clear(); }

private:
    std::vector<engine::Ptr<engine::Node>> m_queue;
};
