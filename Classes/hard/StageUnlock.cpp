// The marker on the next stage's row, and how it moves on when the player comes back from a win.
#include "Classes/hard/Hard.h"
#include "Classes/layer/widgets/MapEffects.h"
#include "Classes/scene/Busy.h"
#include "Classes/scene/LevelScene.h"
#include "Classes/utils/Motions.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"

namespace {

constexpr int kMarkerZ = -2;
// Frames 0 to 60 bring the marker in, and 80 to 130 close it.
constexpr int kMarkerOpened = 60;  // frames of its timeline
constexpr int kMarkerCloses = 80;
constexpr int kMarkerClosed = 130;

}  // namespace

// Places the marker at once, or replays the unlocking after a win. With progress 7 after a win,
// the marker starts on row 5 and the button says stage 6; both then move on to stage 7. Each path
// ends by releasing the busy state taken in init, or the screen would stay deaf to taps.
void Hard::initAction() {
    const int wonStage = std::min(m_progress - 1, kHardStages);
    if (!m_playNext || wonStage < 1) {
        placeMarker(std::min(m_progress, kHardStages) - 1);
        releaseBusy(this);
        return;
    }
    placeMarker(wonStage - 1);
    showStageOnButton(wonStage);
    // After the last stage there is no row to move on to, so the marker closes and goes.
    if (wonStage == kHardStages) {
        return m_marker->play(kMarkerCloses, kMarkerClosed, [this] {
            m_marker->remove();
            m_playNext = false;
            releaseBusy(this);
        });
    }
    // initList has already shown these tags; they are hidden until announceNextStage pops them up.
    for (Node* claim : newClaims()) {
        claim->setScale(0);
        claim->setVisible(false);
    }
    bringIntoView(wonStage);
    after(0.5f, [this] { ShowLock(); });
}

void Hard::placeMarker(int row, std::function<void()> opened) {
    Node* item = m_list->item(row);
    m_marker = item->add(Layout::load("csb/suolayer.csb"), kMarkerZ, item->size().centre());
    m_marker->play(0, kMarkerOpened, std::move(opened));
}

// The claim tags of the stage just won.
std::vector<Node*> Hard::newClaims() const {
    std::vector<Node*> claims;
    // Progress is one past the won stage and rows count from 0: progress 7 gives row 5, stage 6.
    const int row = m_progress - 2;
    for (Column column : {Column::Free, Column::Paid}) {
        if (!isOpen(column, row) || isClaimed(column, row)) continue;
        claims.push_back(rewardButton(column, row)->child("claim"));
    }
    return claims;
}

void Hard::ShowLock() {
    m_marker->play(kMarkerCloses, kMarkerClosed, [this] { announceNextStage(); });
}

void Hard::announceNextStage() {
    const auto showClaims = [this] {
        for (Node* claim : newClaims()) {
            claim->run(sequence(show(), popTo(0.3f, 1)));
        }
    };
    turnPlayButton(
        m_playButton, [this] { showStageOnButton(m_progress); },
        sequence(call(showClaims), delay(1), call([this] { moveMarkerOn(); })));
}

void Hard::moveMarkerOn() {
    m_playNext = false;
    bringIntoView(m_progress, 1);
    // The old marker slides down by one row, then a new one is placed on the next row and takes
    // over m_marker, and only then does the old one remove itself. Taps are let in when the new
    // marker has opened.
    const auto arrive = [this] { placeMarker(m_progress - 1, [this] { releaseBusy(this); }); };
    m_marker->run(
        sequence(moveBy(0.3f, {0, -m_list->item(0)->size().height}), call(arrive), removeSelf()));
}
