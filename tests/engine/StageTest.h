// An empty scene on stage, and the means to run frames and touch it.
#pragma once

#include <gmock/gmock.h>

#include "engine/scene/Stage.h"

class StageTest : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 48;

    StageTest() {
        engine::stage().replaceScene(scene);
        // A frame of no length: the stage has run once, yet no time has passed for the test.
        engine::stage().advance(0);
    }
    ~StageTest() override { engine::stage().shutDown(); }

    static void wait(float seconds, float step = kFrame) {
        // Starting half a step in keeps rounding errors from adding or losing a frame: 0.25 s
        // gives exactly 12 frames of 1/48 s.
        for (float passed = step / 2; passed < seconds; passed += step)
            engine::stage().advance(step);
    }

    static void tap(engine::Vec2 point) {
        engine::stage().touch(engine::TouchEvent::Began, point);
        engine::stage().touch(engine::TouchEvent::Ended, point);
    }

    engine::Scene* scene = engine::Scene::holding(nullptr);
};
