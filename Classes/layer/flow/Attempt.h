// The rules round an attempt at a level: which track it is on, what losing it costs, and where the
// player goes afterwards.
#pragma once

bool isHardStage();
// kNormalMode, kHardMode or kRankMode.
int progressMode();

// Never true during a period of unlimited lives.
bool isOutOfLives();
// Nothing during a period of unlimited lives, or when none is left.
void takeLife();

// Whether winning this level of that progress mode lengthens the win streak.
bool countsForStreak(int mode, int level);
void endWinStreak();

// Through the transition, to the hard track or the level map.
void leaveLevel();
