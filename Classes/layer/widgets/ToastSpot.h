// Where a screen's short messages rise from. A new one replaces the last.
#pragma once

#include "Classes/utils/MyLabel.h"

struct ToastSpot {
    static constexpr int kZ = 2;
    static constexpr Vec2 kGap{0, 150};

    static ToastSpot middleOf(Node* panel) { return {panel, panel->size().centre()}; }
    static ToastSpot at(const Node* button) { return {button->parent(), button->position()}; }

    // Clear of what stands at this spot.
    ToastSpot above() const { return {parent, position + kGap}; }
    ToastSpot below() const { return {parent, position - kGap}; }

    void say(const std::string& text) const { MyLabel::toast(parent, kZ, position, text); }

    Node* parent = nullptr;
    Vec2 position{};
};
