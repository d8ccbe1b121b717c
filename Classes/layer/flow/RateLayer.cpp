/*
 * All three buttons end in close(), and the first also notes the rating and opens the rating page.
 * setScore has to be called before a tap, or the won popup gets zeros.
 */
#include "Classes/layer/flow/RateLayer.h"

#include "Classes/game/Hud.h"
#include "Classes/layer/flow/WinLayer.h"
#include "Classes/utils/AudioUtils.h"
#include "Classes/utils/StoreKeys.h"

namespace {

constexpr Frames kOpening{0, 40};
constexpr Frames kClosing{60, 80};

}  // namespace

bool RateLayer::init() {
    if (!BaseLayer::init()) return false;
    popIn("csb/rate_layer.csb", kOpening);
    Node* panel = m_root->child("bg_1");
    onTap(panel->child<Button>("Button_1"), [this] {
        key::hasRated.set(true);
        SDKUtil::getInstance()->gotoRate();
        close();
    });
    for (const char* name : {"Button_2", "Button_3"}) {
        onTap(panel->child<Button>(name), [this] { close(); });
    }
    return true;
}

void RateLayer::setScore(int stars, int score) {
    m_stars = stars;
    m_score = score;
}

void RateLayer::close() {
    blockTouches();
    playClosing(kClosing, [this] {
        AudioUtils::playWinMusic();
        // Opened on the live scene, so it outlasts this popup. The score is handed over before
        // remove(), while the members are still there.
        if (auto* won = openPopup(liveScene(), WinLayer::create(), kNoTag, kResultZ)) {
            won->setData(m_stars, m_score);
        }
        remove();
    });
}
