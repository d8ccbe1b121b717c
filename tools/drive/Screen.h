// What is on the screen, as a script or a test asks about it.
#pragma once

#include "engine/scene/Node.h"

namespace drive {

// Without the engine's namespace.
std::string className(const engine::Node& node);

// The class of the running scene's layer; empty before launch.
std::string sceneClass();
// The classes of the shown popups, front first.
std::vector<std::string> popupClasses();

// The shown nodes, front first.
std::vector<engine::Node*> shownNodes();

// The front-most shown node of that name, or at the end of that path of names ("bg/Button_1").
// One that lies in the window comes before one that is scrolled out of it.
engine::Node* findShown(std::string_view name);

template <class T>
T* findShown() {
    for (engine::Node* node : shownNodes()) {
        if (auto* match = dynamic_cast<T*>(node)) return match;
    }
    return nullptr;
}

// The texts of the shown labels, front first.
std::vector<std::string> shownTexts();

}  // namespace drive
