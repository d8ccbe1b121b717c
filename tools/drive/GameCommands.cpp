// The player's standing, and the ways to the scenes around the board.
#include "Classes/layer/flow/SetLayer.h"
#include "Classes/scene/LevelScene.h"
#include "Classes/utils/DataManager.h"
#include "Classes/utils/PropSystem.h"
#include "Classes/utils/StoreKeys.h"
#include "tools/drive/Commands.h"
#include "tools/drive/Screen.h"

namespace drive {
namespace {

void state(Driver& game, Arguments&, Json& answer) {
    game.requireLaunched();
    answer["scene"] = sceneClass();
    answer["popups"] = popupClasses();
    if (sceneClass() == "LoadingScene") return;  // the save has not been read yet
    const PropSystem& props = *PropSystem::getInstance();
    answer["money"] = props.money;
    answer["tools"] = {props.tool1,    props.tool2,    props.tool3,
                       props.outTool1, props.outTool2, props.outTool3};
    // Both from the store: asking the lives' clock would start it.
    answer["unlimited"] = !key::livesCounted.get();
    answer["life"] = key::life.get();
    answer["maxLevel"] = DataManager::getInstance()->getMaxLv(0);
    answer["rewarding"] = LevelScene::rewarding;
}

void console(Driver& game, Arguments& words, Json&) {
    game.requireLaunched();
    const int kind = words.integer();
    SetLayer::debugMatch(kind, words.integer());
    game.frame();
}

}  // namespace

CommandTable gameCommands() {
    return {
        {"state", state},
        {"console", console},
        {"map", [](Driver& game, Arguments&, Json&) { game.showMap(); }},
    };
}

}  // namespace drive
