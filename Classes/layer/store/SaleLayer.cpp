/*
 * Chooses the one-time sale by the current level and hands it to open, together with the step that
 * drops the home page's button once both sales are bought.
 */
#include "Classes/layer/store/SaleLayer.h"

#include "Classes/layer/map/MainLayer.h"
#include "Classes/scene/LevelScene.h"

namespace {

constexpr int kFirstMegaLevel = 200;
constexpr int kLevelsPerTurn = 8;
constexpr int kTurnOffset = 14;

// A sale that was bought gives its turn to the other.
const Sale& saleAt(int level) {
    if (level < kFirstMegaLevel) return kSpecialSale;
    // Turns last 8 levels. Level 202 gives 216 / 8 = 27, odd, so levels 202 to 209 show the
    // special sale; level 210 gives 28, and the mega sale follows.
    const bool specialsTurn = (level + kTurnOffset) / kLevelsPerTurn % 2 == 1;
    if (specialsTurn) return kSpecialSale.bought.get() ? kMegaSale : kSpecialSale;
    return kMegaSale.bought.get() ? kSpecialSale : kMegaSale;
}

void dropButtonWhenSoldOut(MainLayer& home) {
    if (kSpecialSale.bought.get() && kMegaSale.bought.get()) home.cleanBtn(HomeButton::Sale);
}

}  // namespace

bool SaleLayer::init() {
    if (!BaseLayer::init()) return false;
    initUi();
    return true;
}

void SaleLayer::initUi() {
    open(saleAt(LevelScene::curLevel), dropButtonWhenSoldOut);
    m_root->child("bg/time")->setVisible(false);
}
