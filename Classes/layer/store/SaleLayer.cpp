#include "Classes/layer/store/SaleLayer.h"

#include "Classes/layer/map/MainLayer.h"
#include "Classes/scene/LevelScene.h"

namespace {

constexpr Sale kSpecial{"csb/special_sale.csb", PurchaseItem::SpecialSale,
                        Reward{.tools = {2, 2, 2}, .unlimitedSeconds = 2 * kHour, .coins = 3000},
                        key::specialSaleBought, "special_buy_success"};
constexpr Sale kMega{"csb/mega_sale.csb", PurchaseItem::MegaSale,
                     Reward{.tools = {10, 10, 10},
                            .outTools = {10, 10, 10},
                            .unlimitedSeconds = 10 * kHour,
                            .coins = 12000},
                     key::megaSaleBought, "mega_buy_success"};

constexpr int kFirstMegaLevel = 200;
constexpr int kLevelsPerTurn = 8;
constexpr int kTurnOffset = 14;

// A sale that was bought gives its turn to the other.
const Sale& saleAt(int level) {
    if (level < kFirstMegaLevel) return kSpecial;
    const bool specialsTurn = (level + kTurnOffset) / kLevelsPerTurn % 2 == 1;
    if (specialsTurn) return kSpecial.bought.get() ? kMega : kSpecial;
    return kMega.bought.get() ? kSpecial : kMega;
}

void dropButtonWhenSoldOut(MainLayer& home) {
    if (kSpecial.bought.get() && kMega.bought.get()) home.cleanBtn(HomeButton::Sale);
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
