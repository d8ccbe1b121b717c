// How the shown nodes of a popup stand within its root, frame by frame. A popup that comes or goes
// in one motion moves, scales and fades all that it shows together, as one picture.
#pragma once

#include <map>

#include "engine/ui/Layout.h"
#include "tests/support/GameTest.h"

struct Pose {
    std::string path;   // from the root, for the failure's message
    Vec2 place;         // of its middle, in the root's space
    float size = 1;     // drawn against the root
    float opacity = 1;  // as drawn, against the root's
};
using Poses = std::map<const Node*, Pose>;

// Those of the shown nodes below the root.
Poses posesUnder(Node& root);
// Those at each frame for `seconds`, or until the root has left the stage or shrunk to nothing.
std::vector<Poses> posesEachFrame(drive::Driver& game, const Weak<Node>& root, double seconds);
// In every frame each node of `rest` is shown, and all stand as at rest but for one shift, scale
// and fade that they share.
void expectPosedAsAtRest(const std::vector<Poses>& frames, const Poses& rest);

// The opening that a layout plays from now, at every frame until a little after `lastFrame`.
struct Opening {
    std::vector<double> seconds;  // since now
    std::vector<Poses> frames;
    double lastFrameAt = -1;  // when the timeline reached `lastFrame`, if it did
};
Opening followOpening(drive::Driver& game, Layout& layout, int lastFrame);
// The pose of the node with that name or path's end.
const Pose* poseOf(const Poses& poses, std::string_view name);
bool standsAlike(const Pose& one, const Pose& other);

// The popup's arrival, which starts now: the root's pop.
void expectToArriveWhole(drive::Driver& game, const Weak<Node>& root);
// Taps the button, and follows the popup until it has gone.
void expectToLeaveWhole(drive::Driver& game, const Weak<Node>& root, const std::string& button);

// The layout that a popup shows.
Node* rootOf(const Node& popup);
