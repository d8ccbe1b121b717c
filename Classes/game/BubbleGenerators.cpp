// A bubble generator counts the moves that leave its cell bare, and then blows a new bubble.
#include "Classes/game/GameKernel.h"
#include "Classes/utils/AudioUtils.h"
#include "Classes/utils/SpinAnimation.h"

namespace {

// The count at which the plate starts to move as a warning; the bubble comes one count later.
constexpr int kWarningCount = 3;
constexpr int kBlownBubbleType = 2;
constexpr int kBlowingTrack = 50;

}  // namespace

std::string GameKernel::bubblePlateName(Cell cell) {
    return format("pp_bg_%d_%d", cell.col, cell.row);
}

void GameKernel::addBubbleGenerator(Cell cell) {
    m_bubbleGen[cell] = 1;
    place(SpinAnimation::create("paopaodiban"), BoardZ::kPlate, cell)
        ->setName(bubblePlateName(cell));
}

// Counts up from the 1 that addBubbleGenerator sets, so the first call gives 2, the second 3 and
// the warning, and the third 4 and a bubble. The reset is to 0, so each later bubble takes four
// calls.
void GameKernel::doPPBg() {
    for (Cell cell : cellsByRow()) {
        // The order of the tests matters: a negative entry means no generator, and a cell that
        // still has its bubble is skipped before the increment, so its count stands still.
        if (m_bubbleGen[cell] < 0 || m_paopaos[cell] || ++m_bubbleGen[cell] < kWarningCount)
            continue;
        Skeleton* plate = m_pieceClip->child<Skeleton>(bubblePlateName(cell));
        if (m_bubbleGen[cell] == kWarningCount) {
            plate->play("animation", Play::Loop);
            continue;
        }
        m_bubbleGen[cell] = 0;
        AudioUtils::playSound("music/bubbles3.mp3");
        plate->play("animation", Play::Once, kBlowingTrack);
        PaoPao* bubble = place(PaoPao::create(kBlownBubbleType, 1), BoardZ::kBubble, cell);
        bubble->setScale(0);
        bubble->run(sequence(scaleTo(0.2f, 1.15f), scaleTo(0.2f, 1)));
        m_paopaos[cell] = bubble;
    }
}
