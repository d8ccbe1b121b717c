// PENDING(play)
#include "Classes/game/GameKernel.h"

// A weak definition gives way at link time to an ordinary one of the same function, so updateScore
// and matchSpecial come from Score.cpp and Specials.cpp. The signatures must match exactly, or the
// two become separate overloads.
#define WEAK [[gnu::weak]]
WEAK void GameKernel::initUi() {
    turnStep(1.1f, [this] { resumePlay(); });
}
WEAK void GameKernel::showWin() {}
WEAK void GameKernel::boxAction(int, Cell) {}
WEAK void GameKernel::floorAction(int, Cell) {}
WEAK void GameKernel::obstacleAction(int, Cell) {}
WEAK void GameKernel::cageAction(int, Cell) {}
WEAK void GameKernel::paopaoAction(int, Cell) {}
WEAK void GameKernel::doCombo() {
    m_cascade = 0;
}
// Takes the special away and returns the value of kNothingFired. It expects a piece in the cell.
WEAK float GameKernel::matchSpecial(Cell cell, int, bool) {
    m_boxes[cell]->special = Special::None;
    return -1;
}
WEAK bool GameKernel::matchSuper(BaseBox*, BaseBox*) {
    return false;
}
WEAK void GameKernel::markColAndCol(Cell) {}
WEAK void GameKernel::buildSquare(Cell, int) {}
WEAK void GameKernel::buildSquare2(Cell) {}
// The false result tells the caller that no target took the credit.
WEAK bool GameKernel::setTarget(Cell, int, Node*) {
    return false;
}
WEAK void GameKernel::landOnTarget(int) {}
WEAK void GameKernel::Targetlizi(int) {}
WEAK void GameKernel::updateScore() {}
WEAK void GameKernel::initPause() {}
WEAK void GameKernel::updatedog() {}
WEAK bool GameKernel::hasSpecial() const {
    return false;
}
WEAK void GameKernel::initTool() {}
WEAK void GameKernel::useTool(Cell) {}
WEAK void GameKernel::toolOver() {}
WEAK void GameKernel::showToolTip() {}
WEAK void GameKernel::InitFlyTool() {}
WEAK void GameKernel::FlyTouchNum() {}
WEAK void GameKernel::MatchFlyBox() {}
// With false, judgeShuffle goes on to resumePlay once a move has been found.
WEAK bool GameKernel::checkGame() {
    return false;
}
WEAK bool GameKernel::checkWin() const {
    return false;
}
WEAK void GameKernel::doHarvest() {}
WEAK void GameKernel::showGrade() {}
WEAK void GameKernel::hasVideo(int) {}
WEAK void GameKernel::videoResult() {}
WEAK void GameKernel::rewardGift(int) {}
