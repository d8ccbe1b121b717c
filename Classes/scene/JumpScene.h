// The cover under which scenes change: it closes over the old scene for a second, and opens from
// the new one for another.
#pragma once

#include "Classes/Prelude.h"
#include "Classes/app/Run.h"

class JumpScene {
public:
    // Covers the running scene, then runs `next`. Touches still get through meanwhile, so the
    // caller guards against a second tap.
    static void leaveUi(std::function<void()> next);
    // The usual case: `JumpScene::leaveTo(LevelScene::createScene)`.
    static void leaveTo(std::function<Scene*()> createScene);
    // Called by a scene while it is built. No touch gets through until the cover is gone.
    static void enterUi(Node* scene);
    // The map's cue to free memory. All our pictures fit at once, so they stay loaded.
    static void releaseUnuserCache() {}

    static inline int tipIndex = 0;  // both halves of a change show the same tip
    static inline Weak<Sprite> m_sptips;
    static inline const run::Remember forgotWithTheRun{tipIndex};
};

// Called by a screen while it is built, before it publishes itself in its static pointer. The
// screens that the player comes from live until the new one is on stage; they are taken off the
// stage at once instead, so that no timer, sequence, queued popup or host answer of theirs runs
// against them again, and every static pointer to them is emptied.
void retireScreens();
