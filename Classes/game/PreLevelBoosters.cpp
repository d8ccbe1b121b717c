// What the player brings into a level: chosen boosters, free ones, and those of a winning streak.
#include "Classes/game/BoardEffects.h"
#include "Classes/game/GameKernel.h"
#include "Classes/layer/flow/Attempt.h"
#include "Classes/layer/widgets/Reward.h"
#include "Classes/scene/LevelScene.h"
#include "Classes/sdk/SDKUtil.h"
#include "Classes/utils/AudioUtils.h"
#include "Classes/utils/Motions.h"
#include "Classes/utils/PropSystem.h"
#include "Classes/utils/StoreKeys.h"

namespace {

// The values index g_bringBoots and kUseEvents and are passed to addOutTool, so their order must
// match all three.
enum PreLevelBooster { kExtraMoves, kLineAndBomb, kColourBomb };

constexpr std::array kUseEvents{"daoju_move3", "daoju_heng_bomb", "daoju_hudie"};
constexpr std::array kStreakSpecials{Special::Vertical, Special::Bomb, Special::ColourBomb};

}  // namespace

// Places the boosters one after another and returns the seconds until the last has settled. Input
// is shut here and is not opened again by this method.
float GameKernel::initBringTools() {
    m_inputOn = false;
    Cells free = unclaimedPieces();
    // A colour bomb among the pieces that a guide shows would spoil the move that it teaches.
    std::erase_if(free, [this](Cell cell) { return isKeptForGuide(cell); });
    int placed = 0;
    float over = 0;
    // With no piece left this does nothing, and `over` keeps the time of the last booster placed.
    const auto bring = [&](Special special) {
        if (!free.empty()) over = setBoots(special, takeRandom(free), ++placed);
    };
    const auto bringLineAndBomb = [&] {
        bring(Special::Vertical);
        bring(Special::Bomb);
    };

    // A booster that finds no piece is not spent.
    if (!free.empty() && spendPreLevelBooster(kLineAndBomb)) bringLineAndBomb();
    if (!free.empty() && spendPreLevelBooster(kColourBomb)) bring(Special::ColourBomb);
    // The gift is reset to 0 as it is read, so it is given once. When no piece is free, the test
    // stops earlier and the gift is kept.
    if (!free.empty() && std::exchange(LevelScene::freeBoots, 0) == 1) bringLineAndBomb();
    if (!isHardStage()) {
        // A streak of 2 brings a vertical line and a bomb; one of 5 is capped at the three entries
        // of the table.
        const int streak = std::min<int>(key::winStreak.get(), kStreakSpecials.size());
        for (int win = 0; win < streak; ++win) bring(kStreakSpecials[win]);
    }
    return setbringBoots(over);
}

// False when the player has not chosen it.
bool GameKernel::spendPreLevelBooster(int booster) {
    // The choice is cleared as it is read, so a second call for the same booster returns false and
    // takes nothing from the stock.
    if (!std::exchange(LevelScene::g_bringBoots[booster], false)) return false;
    SDKUtil::getInstance()->addUserEvent("use", kUseEvents[booster]);
    PropSystem::getInstance()->addOutTool(booster, -1);
    countToolForQuest();
    PropSystem::getInstance()->SaveData();
    return true;
}

float GameKernel::setBoots(Special special, Cell cell, int order) {
    // Boosters land 0.3 s apart: the first at 0.5 s, the second at 0.8 s, the third at 1.1 s. The
    // caller gets 0.5 s more for the pop.
    const float lands = 0.2f + 0.3f * order;
    m_boxes[cell]->setZ(BoardZ::kRaised);
    turnStep(lands, [=, this] {
        AudioUtils::playcoinSound("music/freeboots.mp3");
        // The piece is looked up again on landing, since the cell may have changed during the
        // wait. If it is empty or holds no colour, the booster has no effect.
        BaseBox* piece = m_boxes[cell];
        if (!piece || !piece->isColour()) return;
        piece->setZ(BoardZ::kPiece);
        piece->setSpecial(special);
        piece->setScale(0.1f);
        piece->run(popTo(1, 1));
        piece->add(removeAfter(1, playingArmature("shengcdaoju", Play::Once)), BoardZ::kEffect,
                   {piece->size().width / 2, -30});
    });
    return lands + 0.5f;
}

// The extra moves start only after the last booster and add 1.5 s. If they were not chosen, the
// time passes through unchanged.
float GameKernel::setbringBoots(float start) {
    if (!spendPreLevelBooster(kExtraMoves)) return start;
    flyInMoves(3, kExtraMovesPicture, start);
    return start + 1.5f;
}
