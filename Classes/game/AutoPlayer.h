// Plays the board it is added to, with the touches a player would make. It uses a booster only
// where a guide insists.
#pragma once

#include "Classes/game/GameKernel.h"

class AutoPlayer : public Node {
public:
    // Does nothing when the board has a player already.
    static void join(GameKernel& board);
    static void leave(GameKernel& board);
    explicit AutoPlayer(GameKernel& board);

private:
    void act();
    void useSelectedTool();
    void touch(Cell from, Cell to);

    GameKernel& m_board;
};
