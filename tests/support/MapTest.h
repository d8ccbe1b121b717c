// The fixture of the level map and its popups: a player who has seen every guide.
#pragma once

#include "Classes/layer/widgets/PopupTags.h"
#include "Classes/scene/LevelScene.h"
#include "Classes/utils/StoreKeys.h"
#include "Classes/utils/TimeRecorder.h"
#include "tests/support/GameTest.h"

class MapTest : public GameTest {
protected:
    using GameTest::GameTest;

    // As far as the title. Today's reset and comeback gift are behind the player too.
    void launchAt(int level, SaveFields save = {}) {
        save.emplace_back("_maxlevel", level);
        launchWith(save);
        for (const key::Flag& seen : {key::levelChestGuideShown, key::starChestGuideShown,
                                      key::petIntroShown, key::hardIntroShown, key::rankIntroShown,
                                      key::outToolGuideShown, key::comebackGiftTaken}) {
            seen.set(true);
        }
        TimeRecorder::recordCurrentDate(key::dailyResetDate);
    }
    // Shows the map and waits until it has greeted the player.
    void enterMap() {
        game.showMap();
        game.wait(1.1);
    }
    void enterBareMap() {
        enterMap();
        dismissPopups();
    }
    void enterBareMap(int level, SaveFields save = {}) {
        launchAt(level, std::move(save));
        enterBareMap();
    }

    static LevelScene& map() { return *LevelScene::myLevelScene; }
};
