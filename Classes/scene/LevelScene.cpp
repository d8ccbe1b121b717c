// PENDING(map)
#include "Classes/scene/LevelScene.h"

#include "Classes/layer/map/MainLayer.h"

LevelScene::~LevelScene() {
    if (myLevelScene == this) myLevelScene = nullptr;
}
bool LevelScene::init() {
    myLevelScene = this;
    m_home = add(MainLayer::create());
    return true;
}
void LevelScene::onEnter() {}
void LevelScene::PageMainBtn(int) {}
void LevelScene::turnToPage(int, float) {}
void LevelScene::lowerTabBar(bool) {}
void LevelScene::showPetRedPoint(bool) {}
Vec2 LevelScene::heartPosition() const {
    return {};
}
void LevelScene::showLives(int) {}
void LevelScene::opentouch(bool) {}
bool LevelScene::getStage() {
    return false;
}
void LevelScene::setStage(int) {}
void LevelScene::drawStages() {}
