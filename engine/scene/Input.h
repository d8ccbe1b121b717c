// Hands touches and keys to the nodes that listen, and remembers who has claimed the finger.
#pragma once

#include "engine/scene/Node.h"

namespace engine {

class Input {
public:
    // `roots` are the trees to ask, front-most first.
    void touch(const std::vector<Node*>& roots, TouchEvent event, Vec2 position);
    void seize(const Node& winner);
    static void releaseKey(const std::vector<Node*>& roots, Key key);

private:
    struct Claim {
        Weak<Node> node;
        std::shared_ptr<TouchListener> listener;

        // A node that has left the stage, or stopped listening, hears no more of the touch.
        bool stands() const;
        bool operator==(const Claim& other) const { return listener == other.listener; }
    };

    void offer(const std::vector<Node*>& roots);
    void move();
    void tell(std::vector<Claim> claims, std::function<void(const Touch&)> TouchListener::*hook);

    Touch m_touch;
    std::vector<Claim> m_claims;
};

}  // namespace engine
