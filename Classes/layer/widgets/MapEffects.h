// Small touches that the map, its pages and popups and the hard track share.
#pragma once

#include "Classes/Prelude.h"

inline constexpr const char* kStarBurst = "lizi/xingxing02.plist";

// The pulsing dot on the corner of a button that has something to give.
Node* addRedPoint(Node* button, std::string name);
// An effect in the middle of a node; it removes itself.
Node* burstOn(Node* node, const std::string& effect = kStarBurst);
// A button's answer to something that lands in it.
void catchOn(Node* button);
// A play button squashes, and springs back with the text that `turnOver` gives it.
void turnPlayButton(Node* button, std::function<void()> turnOver, Action then);
