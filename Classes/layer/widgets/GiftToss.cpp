/*
 * Stores a gift, then lines its three pictures up on the map and sends them into the play button
 * together.
 */
#include "Classes/layer/widgets/GiftToss.h"

#include "Classes/layer/map/MainLayer.h"
#include "Classes/scene/LevelScene.h"
#include "Classes/utils/UIManager.h"
#include "engine/anim/Particles.h"

namespace {

constexpr float kShowSeconds = 0.6f;
constexpr float kAboveCentre = 100;
constexpr float kJumpHeight = 200;

}  // namespace

void tossGift(const Reward& reward, const std::array<ShownItem, 3>& items) {
    reward.grantItems();
    // Runs before the map is looked for, so the coins are owed even when there is no map to show
    // them on.
    Reward{.coins = reward.coins}.flyInAfter(kShowSeconds);

    Node* map = LevelScene::myLevelScene;
    if (!map) return;
    const Vec2 playButton = LevelScene::homePage()->getPlayPose();
    Vec2 place{0, windowSize().height / 2 + kAboveCentre};
    for (const ShownItem& item : items) {
        // Places the three at a quarter, a half and three quarters of the width.
        place.x += windowSize().width / 4;
        Sprite* icon = map->add(createShiningItem(item), kPopupZ, place);
        icon->add(Particles::once("lizi/effectstar.plist"), 20, icon->size().centre());
        // All three land at the same moment, after 1.6 seconds, so only the last one has the
        // button react.
        icon->run(sequence(
            delay(kShowSeconds), ease(Ease::backIn, jumpTo(1, playButton, kJumpHeight)),
            call(&item == &items.back() ? MainLayer::catchReward : nullptr), removeSelf()));
    }
}
