/*
 * Keeps the busy flag set by means of child nodes: each counts itself while on stage, and the last
 * to leave clears the flag, so removing an owner also ends its hold.
 */
#include "Classes/scene/Busy.h"

#include "Classes/scene/LevelScene.h"

namespace {

constexpr const char* kHoldName = "busy_hold";

int holdsOnStage = 0;

// A child of the owner that holds the flag while it is on stage.
class Hold : public Node {
public:
    void onEnter() override {
        ++holdsOnStage;
        LevelScene::rewarding = true;
    }
    void onExit() override {
        if (--holdsOnStage == 0) LevelScene::rewarding = false;
    }
};

}  // namespace

void holdBusy(Node* owner) {
    if (!owner) return;
    if (!owner->find<Hold>(kHoldName)) owner->add(make<Hold>())->setName(kHoldName);
    // A hold already on stage gets no second onEnter, so the flag is set again here in case
    // something cleared it meanwhile.
    if (owner->isOnStage()) LevelScene::rewarding = true;
}

void releaseBusy(Node* owner) {
    if (owner) owner->removeChild(kHoldName);
    LevelScene::rewarding = false;
}

void holdBusyForFlyIn(Node* from) {
    Node* map = from;
    while (map && !dynamic_cast<LevelScene*>(map)) map = map->parent();
    holdBusy(map ? map : from);
}

void handBusyToFlyIn(Node* from) {
    if (LevelScene::rewarding) holdBusyForFlyIn(from);
}
