// The game's one way to the speakers: a single music track at a time, and effects and jingles on
// top of it, each under the player's switch for it.
#pragma once

#include <string>

#include "Classes/app/Run.h"

class AudioUtils {
public:
    // Preloads every effect. It touches nothing else, so it may run on any thread.
    static void init();

    static void StartHomeMusic();
    static void playLevelMusic();  // the level map's
    static void playGameMusic();
    static void stopMusic();

    // The win jingle plays over the music; the other two take its place.
    static void playWinMusic();
    static void playLoseMusic();
    static void playBonusMusic();

    static void playSound(const std::string& file);
    static void playcoinSound(const std::string& file) { playSound(file); }
    static void playClickSound();
    // Climbs a scale with the cascade, from 0; past its top it picks a note at random.
    static void playClearSound(int cascade);
    // At most once in a tenth of a second, however many pieces land.
    static void playLandingSound();

    static void pauseSound(int id);
    static void resumeSound(int id);

    static inline bool music = true;
    static inline bool sound = true;
    static inline int nowid = -1;       // the current track or jingle; -1 when there is none
    static inline bool isBuzy = false;  // a landing sound has just started
    static inline const run::Remember forgotWithTheRun{music, sound, nowid, isBuzy};
};
