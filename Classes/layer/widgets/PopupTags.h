// Where popups go, and the tags by which the map's back key tells their families apart.
#pragma once

#include "Classes/Prelude.h"
#include "Classes/utils/UIManager.h"

namespace PopupTag {
enum : int {
    LevelStart = 10000,  // also the seasonal event
    CoinShop = 10001,
    Purchase = 10002,  // lives and boosters
    Daily = 10003,     // also the milestone reward
    ChestProgress = 10004,
    Offer = 10005,
    Settings = 10008,
    Activity = 10010,  // tasks, the piggy bank, the win streak, the like page
    FreeGifts = 10011,
    ChestOpening = 10013,
    Costumes = 10014,
};
}  // namespace PopupTag

// The layer of the level, the map or the hard track, whichever is being shown; null elsewhere.
Node* liveScene();

// Nothing happens when either is null.
template <class P>
P* openPopup(Node* scene, P* popup, int tag = kNoTag, int z = kPopupZ) {
    if (!scene || !popup) return nullptr;
    popup->setTag(tag);
    return scene->add(popup, z);
}
