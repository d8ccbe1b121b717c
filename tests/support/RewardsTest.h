// The fixture of the popups that give something away, opened by their buttons on the home page.
#pragma once

#include "Classes/utils/LifeSystem.h"
#include "engine/scene/ProgressBar.h"
#include "tests/support/MapTest.h"

class RewardsTest : public MapTest {
protected:
    // Without the gifts of first boosters, which would blur every count, and without the offers.
    void launchAt(int level, SaveFields save = {}) {
        MapTest::launchAt(level, std::move(save));
        for (const key::Flag& given : key::freeToolsGiven) given.set(true);
        for (const key::Flag& done :
             {key::freeOutToolsGiven, key::pigBankShown, key::hotOfferShown, key::noAdOfferShown}) {
            done.set(true);
        }
        LevelScene::main_video_shou = 1;
    }
    void enterBareMap(int level, SaveFields save = {}) {
        launchAt(level, std::move(save));
        MapTest::enterBareMap();
    }
    using MapTest::enterBareMap;

    void tapThrice(const std::string& name) {
        const Node* button = drive::findShown(name);
        ASSERT_TRUE(button) << name;
        const Vec2 spot = button->boxInWindow().centre();
        for (int i = 0; i < 3; ++i) game.tap(spot);
    }
    // The host reports the one video twice.
    void watchVideo(const std::string& button) {
        game.tap(button);
        game.answerVideo(1);
        game.answerVideo(1);
    }
    void expectMapAtRest() {
        game.wait(4);
        EXPECT_THAT(popups(), IsEmpty());
        EXPECT_FALSE(LevelScene::rewarding);
        EXPECT_EQ(key::owedCoins.get(), 0);
    }

    Holdings gainSince(const Holdings& before) const {
        Holdings gain;
        std::ranges::transform(stored(), before, gain.begin(), std::minus{});
        return gain;
    }

    static float percentOf(std::string_view name) {
        const auto* bar = dynamic_cast<ProgressBar*>(drive::findShown(name));
        return bar ? bar->percent() : -1;
    }
};
