// A broken egg hatches at the end of the turn, into two comets.
#include "Classes/game/GameKernel.h"
#include "Classes/utils/AudioUtils.h"

bool GameKernel::doNut() {
    const Cells broken = cellsWhere([this](Cell cell) {
        const BaseBox* piece = m_boxes[cell];
        return piece && piece->isBoxObstacle(BoxKind::kEgg) && piece->level <= 0;
    });
    if (broken.empty()) return false;
    for (Cell cell : broken) {
        AudioUtils::playSound("music/runout.mp3");
        buildSquare2(cell);
        buildSquare2(cell);
        dismissPiece(cell, sequence(scaleTo(0.2f, 1.2f), scaleTo(0.1f, 0)));
    }
    turnStep(0.5f, [this] { fillBox(); });
    return true;
}
