/*
 * Keeps the popups in order of arrival, with only the first meant to be seen. Adding, stacking and
 * advancing do nothing without a level scene.
 */
#include "Classes/utils/UIManager.h"

#include "Classes/app/Run.h"
#include "Classes/scene/LevelScene.h"
#include "Classes/sdk/SDKUtil.h"

UIManager* UIManager::getInstance() {
    return run::single<UIManager>([] { return new UIManager; });
}

void UIManager::AddUIList(Node* popup) {
    if (!LevelScene::myLevelScene) return;
    if (!m_queue.empty()) popup->setVisible(false);
    m_queue.emplace_back(popup);
}

void UIManager::ShowUI() {
    if (!LevelScene::myLevelScene) return;
    int z = kPopupZ;
    // Earlier popups lie higher: 500, 499, 498.
    for (Node* popup : m_queue) popup->setZ(z--);
    SDKUtil::getInstance()->hideIconAd();
}

void UIManager::NextUIShow() {
    if (!LevelScene::myLevelScene || m_queue.empty()) return;
    m_queue.front()->keepForFrame();  // it is usually the caller
    m_queue.erase(m_queue.begin());
    if (m_queue.empty()) return;
    m_queue.front()->setVisible(true);
    SDKUtil::getInstance()->hideIconAd();
}

void UIManager::dismiss(Node* popup) {
    if (popup == front()) NextUIShow();
    // Covers a popup further back, and a first one when NextUIShow did nothing for want of a level
    // scene.
    std::erase_if(m_queue, [popup](const Node* queued) { return queued == popup; });
    popup->remove();
}
