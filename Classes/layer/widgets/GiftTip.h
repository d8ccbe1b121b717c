// The bubble that rises from a tapped gift box and tells for a while what it holds.
#pragma once

#include "Classes/Prelude.h"

// A screen shows one at a time: `shown` is its last, which the new one replaces. `anchorX` is where
// along its width the picture has its tail.
void showGiftTip(Weak<Node>& shown, Node* box, const std::string& picture, float anchorX);
