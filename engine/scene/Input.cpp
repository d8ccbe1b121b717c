/*
 * Finds the listeners under the given trees, front-most first, and lets them claim a touch as it
 * begins. Later events go only to those claims, until the touch ends, is cancelled or is seized by
 * one node. Callbacks may change the tree or the claims, so the loops run over copies and check
 * each claim again just before its call.
 */
#include "engine/scene/Input.h"

#include <algorithm>

namespace engine {
namespace {

bool isInside(const Node* node, const Node* ancestor) {
    return node && (node == ancestor || isInside(node->parent(), ancestor));
}

}  // namespace

// A new listener on the same node is another object, so a claim made through the old one falls.
bool Input::Claim::stands() const {
    return node && node->isOnStage() && node->m_touchListener == listener;
}

void Input::touch(const std::vector<Node*>& roots, TouchEvent event, Vec2 position) {
    m_touch.position = position;
    switch (event) {
        case TouchEvent::Began:
            // The claims are emptied before the callbacks run, so a listener that reacts by
            // seizing finds none left.
            tell(std::exchange(m_claims, {}), &TouchListener::cancelled);
            m_touch.start = position;
            offer(roots);
            break;
        case TouchEvent::Moved: move(); break;
        case TouchEvent::Ended: tell(std::exchange(m_claims, {}), &TouchListener::ended); break;
        case TouchEvent::Cancelled:
            tell(std::exchange(m_claims, {}), &TouchListener::cancelled);
            break;
    }
}

void Input::offer(const std::vector<Node*>& roots) {
    // Gathered in full before the first callback, which may then add or remove nodes without
    // disturbing the visit.
    std::vector<Claim> candidates;
    for (Node* root : roots) {
        root->visitFrontToBack([&](Node& node) {
            if (node.m_touchListener) candidates.push_back({&node, node.m_touchListener});
        });
    }
    const Node* swallower = nullptr;
    for (const Claim& candidate : candidates) {
        const TouchListener& listener = *candidate.listener;
        // Once a sharing listener has swallowed the touch, only overhearing nodes around it are
        // still asked. With a button in a list that overhears, the list is asked but the button's
        // siblings are not.
        if (swallower && !(listener.overhears && isInside(swallower, candidate.node))) continue;
        // A listener without a began callback claims the touch unasked.
        if (!candidate.stands() || (listener.began && !listener.began(m_touch))) continue;
        m_claims.push_back(candidate);
        if (!listener.swallows) continue;
        if (!listener.shares) return;
        swallower = candidate.node;
    }
}

void Input::move() {
    for (const Claim& claim : std::vector(m_claims)) {
        // An earlier listener may have seized the touch.
        if (std::ranges::count(m_claims, claim) > 0) tell({claim}, &TouchListener::moved);
    }
}

void Input::seize(const Node& winner) {
    std::vector<Claim> losers;
    // Claims of the winner stay in place; if it has none, everybody loses the touch.
    for (const Claim& claim : std::exchange(m_claims, {})) {
        (claim.node.get() == &winner ? m_claims : losers).push_back(claim);
    }
    tell(std::move(losers), &TouchListener::cancelled);
}

void Input::tell(std::vector<Claim> claims,
                 std::function<void(const Touch&)> TouchListener::*hook) {
    for (const Claim& claim : claims) {
        const auto& callback = *claim.listener.*hook;
        if (claim.stands() && callback) callback(m_touch);
    }
}

void Input::releaseKey(const std::vector<Node*>& roots, Key key) {
    // The visit can't be stopped early, so the first listener found is kept. Being a copy, it
    // outlives its node's removal.
    std::function<void(Key)> frontMost;
    for (Node* root : roots) {
        root->visitFrontToBack([&](Node& node) {
            if (!frontMost) frontMost = node.m_keyListener;
        });
    }
    if (frontMost) frontMost(key);
}

}  // namespace engine
