#include "Classes/hard/HardLoseLayer.h"

#include "Classes/hard/Hard.h"
#include "Classes/layer/flow/Attempt.h"
#include "Classes/scene/JumpScene.h"
#include "Classes/utils/DataManager.h"

bool HardLoseLayer::init() {
    if (!BaseLayer::init()) return false;
    m_closingFrames = {70, 80};
    // Its free retry pays as the ordinary one does: the video restarts the stage with boosters.
    initUi(kHardMode);
    initTool(false);
    SDKUtil::getInstance()->FirebaselogEvent("arena_lv_lose", "", std::to_string(Hard::g_curLevel));
    takeLife();
    return true;
}

void HardLoseLayer::leave() {
    JumpScene::leaveTo(Hard::createScene);
    SDKUtil::getInstance()->addUserEvent("event", "fail_Hard_close");
}
