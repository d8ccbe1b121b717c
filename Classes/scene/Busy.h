// Who keeps the game busy. While `LevelScene::rewarding` is set most buttons are dead, so a show
// that sets it must see it cleared however the show ends. A hold belongs to the node that plays the
// show: it ends when the show ends, and also when that node leaves the stage first, because its
// popup is removed, its list is built anew or its scene is replaced. A node away from the stage
// holds nothing until it arrives, and one that is leaving cannot keep the next scene busy.
#pragma once

#include "Classes/Prelude.h"

// Sets the flag until `owner` releases it or leaves the stage. Holding again is the same hold.
void holdBusy(Node* owner);
// The show has ended: the flag is cleared, as whoever set it last would.
void releaseBusy(Node* owner);

// What `from` gives flies in on the map, whose fly-in clears the flag when it lands. The first sets
// the flag for it; the second hands over a flag that is still set. Off the map `from` holds it.
void holdBusyForFlyIn(Node* from);
void handBusyToFlyIn(Node* from);
