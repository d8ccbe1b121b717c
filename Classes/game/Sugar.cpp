// Sugar: cleared sugar boxes coat their neighbours, and sugar ground coats what stands on it.
#include "Classes/game/BoardEffects.h"
#include "Classes/game/GameKernel.h"
#include "Classes/utils/AudioUtils.h"

namespace {

// Accepts null for an empty cell. Refusing a piece that is already sugared keeps the effect and
// the sound from repeating on later passes.
bool takesSugar(const BaseBox* piece) {
    return piece && piece->isPlainColour() && !piece->sugared;
}

}  // namespace

// Dye troughs are set up in the same walk. The closing doSugarBg coats the pieces that start out
// on sugar ground.
void GameKernel::initSugarBg() {
    for (Cell cell : cellsByColumn()) {
        if (m_sugarBg[cell]) place(playingArmature("ccbean", Play::Loop), BoardZ::kGround, cell);
        if (m_dye[cell] > 0) addDyeTrough(cell);
    }
    doSugarBg();
}

void GameKernel::doSugar(Cell sugarBox) {
    for (Cell side : kSides) {
        const Cell cell = sugarBox + side;
        // The order matters: the cell must be known to be on the board before anything is looked
        // up with it.
        if (!isOnBoard(cell) || !isIdle(cell) || !takesSugar(m_boxes[cell])) continue;
        m_boxes[cell]->setSugar();
        sugarLizi(cell, m_boxes[cell]->type);
    }
}

void GameKernel::sugarLizi(Cell cell, int type) {
    add(Particles::once(format("lizi/cc%d.plist", type)), BoardZ::kEffect, screenPoint(cell));
}

void GameKernel::doSugarBg() {
    // However many pieces are coated in one pass, the sound plays once, and not at all if there
    // were none.
    bool coated = false;
    for (Cell cell : cellsByColumn()) {
        if (!m_sugarBg[cell] || !takesSugar(m_boxes[cell])) continue;
        m_boxes[cell]->setSugar();
        m_boardNode->add(Particles::once("lizi/caihongt_diban.plist"), BoardZ::kEffect,
                         getPoint(cell));
        coated = true;
    }
    if (coated) AudioUtils::playSound("music/niba.mp3");
}
