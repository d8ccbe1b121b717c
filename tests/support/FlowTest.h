// The fixture of the popups round a level: a tiny level that one swap wins, to open them over.
#pragma once

#include "Classes/game/LevelFile.h"
#include "Classes/hard/Hard.h"
#include "Classes/layer/widgets/PopupTags.h"
#include "Classes/scene/LevelScene.h"
#include "Classes/utils/StoreKeys.h"
#include "tests/support/BoardTest.h"

class FlowTest : public BoardTest {
protected:
    // Launches with every guide behind the player. The level and the first hard stages are tiny.
    void launchAt(int level, SaveFields save = {}) {
        save.emplace_back("_maxlevel", level);
        launchWith(save);
        key::outToolGuideShown.set(true);
        key::guideShown(level).set(true);
        const std::string file =
            levelFileText({". . . . .", ". . . . .", ". . 1 . .", "1 1 . . 21"},
                          {{"condition", "11:3"}, {"move", "2"}});
        writeAsset(LevelFile::normalName(level), file);
        for (int stage : {1, 2, 50}) writeAsset(LevelFile::hardName(stage), file);
    }
    void enterLevel(int level, SaveFields save = {}) {
        launchAt(level, std::move(save));
        drive::openLevel(game, level);
        ASSERT_TRUE(drive::settle(game));
        game.host().forgetCalls();
    }
    void enterHardTrack() {
        game.show(Hard::createScene());
        game.wait(1.5);
    }
    void makeWinningMove() {
        ASSERT_TRUE(drive::settle(game));
        startSwap({2, 1}, {2, 0});
    }

    template <class P>
    P* show() {
        P* popup = openPopup(liveScene(), P::create());
        game.wait(1);
        return popup;
    }
};
