/*
 * Gives its subclasses a filled panel. They call openPanel first, since it finds the panel and
 * buttons in the layout, and toastSpot reads two of them. It also starts the endless show of the
 * two free boosters, which take turns on the video button.
 */
#include "Classes/layer/flow/AttemptPopup.h"

#include "Classes/utils/DataManager.h"
#include "Classes/utils/Motions.h"

namespace {

constexpr float kSecondsPerFreeBooster = 3;
constexpr float kSwapSeconds = 0.8f;

void swapPictures(Node* shown, Node* hidden) {
    // The second picture grows only after the first has shrunk and been hidden, so the two do not
    // overlap. The swap takes 0.8 + 0.8 = 1.6 seconds, which fits into the 3 between swaps.
    const auto grow = [hidden] { growIn(hidden, kSwapSeconds); };
    shown->run(sequence(shrinkTo(kSwapSeconds, 0), hide(), call(grow)));
}

}  // namespace

void AttemptPopup::openPanel(const std::string& file, Frames opening, int mode,
                             const std::string& title) {
    popIn(file, opening);
    m_panel = m_root->child<ImageView>("bg_1");
    // Normal mode keeps the panel picture of the layout.
    if (mode == kHardMode) m_panel->setPicture("play/kuang_hard.png");
    if (mode == kRankMode) m_panel->setPicture("play/kuang_rank.png");
    m_panel->child<Label>("level")->setText(title);
    m_playButton = m_panel->child<Button>("Button_play");
    m_closeButton = m_panel->child<Button>("Button_x");
    m_freeButton = m_panel->child<Button>("Button_free");
    showOffFreeBoosters();
}

ToastSpot AttemptPopup::toastSpot() const {
    return ToastSpot{m_panel, {kDesignSize.width / 2, m_freeButton->position().y}}.below();
}

void AttemptPopup::showOffFreeBoosters() {
    addVideoSparkle(m_freeButton, "animation5", 1, -1);
    Node* first = m_freeButton->child("quan/j1");
    Node* second = m_freeButton->child("quan/j2");
    for (Node* booster : {first, second}) {
        // The turns add up to zero, -3 + 6 - 3, so the picture does not drift as the loop repeats.
        booster->run(forever(sequence(rotateBy(0.5f, -3), rotateBy(0.5f, 6), rotateBy(0.5f, -3))));
    }
    schedule("freeBoosters", kSecondsPerFreeBooster, [first, second](float) {
        first->isVisible() ? swapPictures(first, second) : swapPictures(second, first);
    });
}
