/*
 * Gives popups their shared ground: a dimmed backdrop that swallows touches, two styles of button
 * feedback, and the hiding and return of the icon ad. Opening hides the ad, and Close brings it
 * back only over the home page with no other popup left.
 */
#include "Classes/layer/BaseLayer.h"

#include "Classes/scene/GameScene.h"
#include "Classes/scene/LevelScene.h"
#include "Classes/sdk/SDKUtil.h"
#include "Classes/utils/AudioUtils.h"
#include "Classes/utils/UIManager.h"

namespace {

constexpr int kDimOpacity = 200;
constexpr float kDimSeconds = 0.3f;

bool isLastPopupOverHomePage() {
    return LevelScene::myLevelScene && !GameScene::myGameScene &&
           LevelScene::myLevelScene->IndexPage() == LevelScene::kHomePage &&
           UIManager::getInstance()->GetListSize() <= 1;
}

}  // namespace

bool BaseLayer::init() {
    SDKUtil::getInstance()->hideIconAd();
    m_dim = add(ColorLayer::create(kBlack.withAlpha(0)));
    m_dim->run(fadeTo(kDimSeconds, kDimOpacity));
    swallowTouches();
    return true;
}

void BaseLayer::TouchCallBack(Node* button, TouchEvent event) {
    // An animation still running on the button could work against the squeeze.
    if (event == TouchEvent::Began) button->stopActions();
    MyUtils::squeeze(button, event, 0.97f);
}

void BaseLayer::TouchCallBack2(Node* button, TouchEvent event) {
    // Moving keeps the pressed look; a cancelled touch restores the button without the click
    // sound.
    if (event == TouchEvent::Moved) return;
    const bool pressed = event == TouchEvent::Began;
    button->setScale(pressed ? 1.08f : 1);
    button->setColor(pressed ? MyUtils::kPressedTint : kWhite);
    if (event == TouchEvent::Ended) AudioUtils::playClickSound();
}

void BaseLayer::setLayerFade(int) {
    // Without this, the opening fade would go on and darken the layer again.
    m_dim->stopActions();
    m_dim->setOpacity(0);
}

void BaseLayer::fadeDimOut() {
    m_dim->stopActions();
    m_dim->run(fadeOut(kDimSeconds));
}

void BaseLayer::Close() {
    fadeDimOut();
    const SDKUtil* sdk = SDKUtil::getInstance();
    if (isLastPopupOverHomePage() && sdk->hasIconAd()) sdk->showIconAd();
}
