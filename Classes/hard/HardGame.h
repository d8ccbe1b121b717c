// PENDING(flow)
#pragma once

#include "Classes/game/GameKernel.h"
#include "Classes/game/LevelFile.h"
#include "Classes/hard/Hard.h"

class HardGame : public GameKernel {
public:
    static HardGame* create() { return make<HardGame>(); }
    void initData() override {
        m_level = Hard::g_curLevel;
        readLevel(LevelFile::hardName(m_level), kEarlyStarScores);
    }
};
