/*
 * Holds the steps that the lives popups share: refusing when lives are full, offering a video, and
 * showing what was won before closing.
 */
#include "Classes/layer/flow/LivesPopup.h"

#include "Classes/utils/StoreKeys.h"

namespace {

constexpr float kShowSeconds = 2.1f;
constexpr int kCoverOpacity = 150;

}  // namespace

bool LivesPopup::refuseWhenFull() {
    // At least, not equal, so a count above the maximum is full too.
    const bool full = key::life.get() >= key::maxLife.get();
    if (full) ShowLog().say("You lives are full!");
    return full;
}

void LivesPopup::offerLifeVideo(const char* clickEvent, std::function<void()> reward) {
    // The order matters, since refuseWhenFull also shows a toast, which a closing popup should not
    // do.
    if (isClosing() || refuseWhenFull()) return;
    offerVideo(this, {VideoType::Life, clickEvent}, ShowLog(), std::move(reward));
}

void LivesPopup::showLives(const ShownItem& item) {
    coverFor(this, kShowSeconds, kCoverOpacity);
    // This one stays, so that nothing is bought again before the popup has closed.
    add(MyUtils::touchCover());
    showItem(this, item,
             {.raysHold = 2, .itemHold = kShowSeconds, .raysZ = 21, .sound = "music/get_life.mp3"},
             [this] { after(kItemFadeSeconds, [this] { close(); }); });
}

ToastSpot LivesPopup::ShowLog() {
    return ToastSpot::middleOf(m_root->child("bg")).below();
}
