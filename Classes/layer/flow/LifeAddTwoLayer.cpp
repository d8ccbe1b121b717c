/*
 * Joins the popup queue in init and leaves it when the closing animation is over, so the two calls
 * must stay paired. A watched video leads to videoResult, which grants the lives and shows them;
 * showLives then calls close by itself.
 */
#include "Classes/layer/flow/LifeAddTwoLayer.h"

#include "Classes/layer/widgets/Reward.h"

namespace {

constexpr Frames kOpening{0, 30};

}  // namespace

bool LifeAddTwoLayer::init() {
    if (!BaseLayer::init()) return false;
    initUi();
    SDKUtil::getInstance()->addUserEvent("event", "life_add2_ad_show");
    joinQueue();
    return true;
}

void LifeAddTwoLayer::initUi() {
    popIn("csb/LifeAddLayer.csb", kOpening);
    onTap(m_root->child<Button>("bg/btn_x"), [this] { close(); });
    auto* videoButton = m_root->child<Button>("bg/btn_free");
    addVideoSparkle(videoButton, "animation2", 0.8f);
    onTap(videoButton, [this] { offerLifeVideo("life_add2_ad_click", [this] { videoResult(); }); });
}

void LifeAddTwoLayer::videoResult() {
    SDKUtil::getInstance()->addUserEvent("bonus", "life_add2_ad_get");
    // Granted before the show, so the lives do not depend on the animation finishing.
    grantLives(kLivesForTheVideo);
    showLives({kLifePicture, timesText(kLivesForTheVideo)});
}

void LifeAddTwoLayer::close() {
    Close();
    popOut([this] { leaveQueue(); });
}
