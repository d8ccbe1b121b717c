// The board of a hard stage: the ordinary one, with the hard track's level files, a backdrop drawn
// by lot, and a won popup of its own.
#pragma once

#include "Classes/game/GameKernel.h"

class HardGame : public GameKernel {
public:
    static HardGame* create() { return make<HardGame>(); }

    void initData() override;
    void initUi() override;
    void showWin() override;
};
