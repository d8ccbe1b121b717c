/*
 * Snapshots the pose of each shown node below a root, frame by frame, and checks that all of them
 * move as one picture. posesUnder takes one snapshot; posesEachFrame and followOpening gather many
 * while the driver runs. expectPosedAsAtRest then derives a scale, fade and shift for each frame
 * from the outermost node and holds the others to them. The two popup checks differ in when they
 * take the resting snapshot: after an arrival, but before a departure.
 */
#include "tests/support/Poses.h"

#include "engine/ui/Layout.h"

namespace {

constexpr double kPopSeconds = 0.25;
constexpr double kMostSecondsToLeave = 2;
constexpr float kUnseenSize = 0.01f;
constexpr float kPlaceTolerance = 0.5f;
constexpr float kSizeTolerance = 0.005f;
constexpr float kOpacityTolerance = 0.02f;
constexpr double kFramesPerSecond = 60;  // of a layout's timeline

// Climbs from the node and prepends each name, stopping short of the root: node b within a, itself
// a child of the root, gives "a/b".
std::string pathBelow(const Node& root, const Node& node) {
    std::string path = node.name();
    for (const Node* above = node.parent(); above && above != &root; above = above->parent()) {
        path = above->name() + "/" + path;
    }
    return path;
}

// Opacities multiply down the tree, with the root's own left out: 128 within 128 gives about 0.25.
float opacityBelow(const Node& root, const Node& node) {
    float opacity = 1;
    for (const Node* at = &node; at && at != &root; at = at->parent()) {
        opacity *= at->opacity() / 255.0f;
    }
    return opacity;
}

// The one that the others are measured by: the outermost, which is the popup's frame.
const Node* frameOf(const Poses& poses) {
    // Depth is the number of slashes in the path. The result is dereferenced at once, so the poses
    // must not be empty.
    const auto depth = [](const auto& entry) { return std::ranges::count(entry.second.path, '/'); };
    return std::ranges::min_element(poses, {}, depth)->first;
}

}  // namespace

Poses posesUnder(Node& root) {
    Poses poses;
    const float rootSize = magnification(root.toWindow());
    root.visitFrontToBack([&](Node& node) {
        if (&node == &root) return;
        // The centre goes out to the window and back into the root's space, and the size is
        // divided by the root's, so a motion of the root itself cancels out.
        poses[&node] = {pathBelow(root, node), root.toLocal(node.toWindow(node.size().centre())),
                        magnification(node.toWindow()) / rootSize, opacityBelow(root, node)};
    });
    return poses;
}

std::vector<Poses> posesEachFrame(drive::Driver& game, const Weak<Node>& root, double seconds) {
    std::vector<Poses> frames;
    for (const double end = game.secondsRun() + seconds; game.secondsRun() < end; game.frame()) {
        if (!root || !root->isOnStage() || !root->isShown()) break;
        // posesUnder divides by this magnification, so a root shrunk to almost nothing has to end
        // the loop before the snapshot.
        if (magnification(root->toWindow()) < kUnseenSize) break;
        frames.push_back(posesUnder(*root));
    }
    return frames;
}

void expectPosedAsAtRest(const std::vector<Poses>& frames, const Poses& rest) {
    ASSERT_FALSE(frames.empty());
    // frameOf needs at least one entry; a failed ASSERT returns from this function before it is
    // called.
    ASSERT_FALSE(rest.empty());
    const Node* frameNode = frameOf(rest);
    const Pose& frameAtRest = rest.at(frameNode);
    for (std::size_t frame = 0; frame < frames.size(); ++frame) {
        const Poses& poses = frames[frame];
        const auto framePose = poses.find(frameNode);
        ASSERT_NE(framePose, poses.end()) << "frame " << frame << ": the frame is not shown";
        const float scale = framePose->second.size / frameAtRest.size;
        const float fade = framePose->second.opacity / frameAtRest.opacity;
        // With the frame resting at (100, 100) and now at (60, 50) at half size, the shift is (10,
        // 0); a node resting at (200, 100) is then expected at (110, 50).
        const Vec2 shift = framePose->second.place - scale * frameAtRest.place;
        // Goes by the nodes at rest, so a node that shows only during the motion is not compared.
        for (const auto& [node, still] : rest) {
            const auto found = poses.find(node);
            ASSERT_NE(found, poses.end())
                << "frame " << frame << ": " << still.path << " is not shown";
            const Pose& pose = found->second;
            const Vec2 place = shift + scale * still.place;
            ASSERT_TRUE(length(pose.place - place) < kPlaceTolerance &&
                        std::abs(pose.size - scale * still.size) < kSizeTolerance &&
                        std::abs(pose.opacity - fade * still.opacity) < kOpacityTolerance)
                << "frame " << frame << ": " << still.path << " stands at (" << pose.place.x << ", "
                << pose.place.y << "), size " << pose.size << ", opacity " << pose.opacity
                << "; with its frame it would at (" << place.x << ", " << place.y << "), size "
                << scale * still.size << ", opacity " << fade * still.opacity;
        }
    }
}

Opening followOpening(drive::Driver& game, Layout& layout, int lastFrame) {
    constexpr double kSpareSeconds = 0.1;
    // Shared with the callback, so the flag stays valid even if the layout calls it after this
    // function has returned.
    const auto reached = std::make_shared<bool>(false);
    layout.onFrame(lastFrame, "followed", [reached] { *reached = true; });
    Opening opening;
    const Weak<Node> root = &layout;
    const double start = game.secondsRun();
    // Timeline frames become seconds: a lastFrame of 30 gives 0.5, and the spare time makes it
    // 0.6.
    for (const double end = start + lastFrame / kFramesPerSecond + kSpareSeconds;
         game.secondsRun() < end && root && root->isOnStage();) {
        game.frame();
        opening.seconds.push_back(game.secondsRun() - start);
        opening.frames.push_back(posesUnder(*root));
        if (*reached && opening.lastFrameAt < 0) opening.lastFrameAt = opening.seconds.back();
    }
    return opening;
}

const Pose* poseOf(const Poses& poses, std::string_view name) {
    for (const auto& [node, pose] : poses) {
        // The slash keeps "ok" from matching "panel/book" while "panel/ok" still does. If several
        // nodes match, the map's pointer order decides which is returned.
        if (pose.path == name || pose.path.ends_with("/" + std::string(name))) return &pose;
    }
    return nullptr;
}

bool standsAlike(const Pose& one, const Pose& other) {
    return length(one.place - other.place) < kPlaceTolerance &&
           std::abs(one.size - other.size) < kSizeTolerance &&
           std::abs(one.opacity - other.opacity) < kOpacityTolerance;
}

void expectToArriveWhole(drive::Driver& game, const Weak<Node>& root) {
    ASSERT_TRUE(root);
    const std::vector<Poses> arriving = posesEachFrame(game, root, kPopSeconds);
    // Frames have run since the first check, and the root is held only weakly.
    ASSERT_TRUE(root);
    expectPosedAsAtRest(arriving, posesUnder(*root));
}

void expectToLeaveWhole(drive::Driver& game, const Weak<Node>& root, const std::string& button) {
    ASSERT_TRUE(root);
    // Taken before the tap, as the root may be gone afterwards. If it is gone as soon as the tap
    // ends, no frames are gathered and the check fails.
    const Poses shown = posesUnder(*root);
    game.tap(button);
    expectPosedAsAtRest(posesEachFrame(game, root, kMostSecondsToLeave), shown);
}

Node* rootOf(const Node& popup) {
    for (Node* child : popup.children()) {
        if (dynamic_cast<Layout*>(child)) return child;
    }
    return nullptr;
}
