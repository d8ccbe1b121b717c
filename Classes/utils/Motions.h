// The ways of coming, going and standing aside that the board and the screens have in common.
#pragma once

#include "Classes/Prelude.h"

// Grows a little past the size, and springs back to it.
inline Action popTo(float seconds, float scale) {
    return ease(Ease::backOut, scaleTo(seconds, scale));
}

// Draws breath, and then shrinks to the size.
inline Action shrinkTo(float seconds, float scale) {
    return ease(Ease::backIn, scaleTo(seconds, scale));
}

// Shows a hidden node, growing out of nothing.
inline void growIn(Node* node, float seconds) {
    node->setScale(0);
    node->run(sequence(show(), popTo(seconds, 1)));
}

template <class T>
T* removeAfter(float seconds, T* node) {
    node->run(sequence(delay(seconds), removeSelf()));
    return node;
}

inline void shift(Node* node, Vec2 offset) {
    node->setPosition(node->position() + offset);
}
