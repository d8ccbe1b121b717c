// Opening popups that no button leads to, and clearing away those that greet the player.
#include "Classes/hard/HardLoseLayer.h"
#include "Classes/layer/dormant/HatOfferLayer.h"
#include "Classes/layer/dormant/NewGame.h"
#include "Classes/layer/dormant/NewMap.h"
#include "Classes/layer/dormant/NoadLayer.h"
#include "Classes/layer/dormant/PreregistrantLayer.h"
#include "Classes/layer/dormant/SkinLayer.h"
#include "Classes/layer/dormant/TreeLayer.h"
#include "Classes/layer/flow/LifeAddTwoLayer.h"
#include "Classes/layer/rewards/LevelReward.h"
#include "Classes/layer/rewards/TupLayer.h"
#include "Classes/layer/store/ShopLayer2.h"
#include "Classes/layer/widgets/PopupTags.h"
#include "Classes/sdk/FBLoginLink.h"
#include "tools/drive/Commands.h"

namespace drive {
namespace {

// Gives all the popup classes one signature, so that a single map can hold a function for each.
template <class P>
Node* build() {
    return make<P>();
}

// The map holds functions and not popups, so nothing is built until the name has been found, and
// each call builds a new popup. An unknown name is refused before the screen is touched.
void open(Driver& game, Arguments& arguments, Json&) {
    static const std::map<std::string, Node* (*)()> popups{
        {"FBLoginLink", build<FBLoginLink>},
        {"HardLoseLayer", build<HardLoseLayer>},
        {"HatOfferLayer", build<HatOfferLayer>},
        {"LevelReward", build<LevelReward>},
        {"LifeAddTwoLayer", build<LifeAddTwoLayer>},
        {"NewGame", build<NewGame>},
        {"NewMap", build<NewMap>},
        {"NoadLayer", build<NoadLayer>},
        {"PreregistrantLayer", build<PreregistrantLayer>},
        {"ShopLayer2", build<ShopLayer2>},
        {"SkinLayer", build<SkinLayer>},
        {"TreeLayer", build<TreeLayer>},
        {"TupLayer", build<TupLayer>},
    };
    game.requireLaunched();
    const auto popup = popups.find(arguments.word());
    if (popup == popups.end()) throw Refusal("not a popup that can be opened by name");
    // The live scene comes first as the popup's parent; where there is none, the stage's scene
    // takes it.
    openPopup(liveScene() ? liveScene() : stage().scene(), popup->second());
    game.frame();
}

// Asks for the front again after each removal, until the queue has none left. It relies on
// UIManager::dismiss() taking the popup out of the queue, since the loop would otherwise meet the
// same one forever. The frame comes after the last removal, so the game runs once with the queue
// cleared.
void dismiss(Driver& game, Arguments&, Json&) {
    UIManager* queue = UIManager::getInstance();
    while (Node* popup = queue->front()) queue->dismiss(popup);
    game.frame();
}

}  // namespace

CommandTable popupCommands() {
    return {{"open", open}, {"dismiss", dismiss}};
}

}  // namespace drive
