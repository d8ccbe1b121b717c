/*
 * Opens the panel with a sound and a popping entrance, then wires its buttons. The cross and
 * getReward both end in close, which removes the popup only from popOut's callback, so the object
 * outlives its closing animation.
 */
#include "Classes/layer/dormant/HatOfferLayer.h"

#include "Classes/utils/AudioUtils.h"

namespace {

constexpr Frames kOpening{0, 30};

}  // namespace

bool HatOfferLayer::init() {
    if (!BaseLayer::init()) return false;
    AudioUtils::playSound("music/pack_open.mp3");
    initUi();
    return true;
}

void HatOfferLayer::initUi() {
    popIn("csb/HatOffer.csb", kOpening);
    Node* panel = m_root->child("salebg");
    onTap(panel->child<Button>("Button_x"), [this] { close(); });
    panel->child<Button>("Button_1")->onTouch(TouchCallBack);
}

void HatOfferLayer::getReward(int, int) {
    SDKUtil::getInstance()->addUserEvent("bonus", "style_offer_hat");
    close();
}

void HatOfferLayer::close() {
    blockTouches();
    Close();
    popOut([this] { remove(); });
}
