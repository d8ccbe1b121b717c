/*
 * Plays the first request and drops others until the gate reopens.
 */
#include "Classes/game/SoundGate.h"

#include "Classes/utils/AudioUtils.h"

void SoundGate::play(Node* owner, const char* sound, float shutSeconds) {
    if (pass(owner, shutSeconds)) AudioUtils::playSound(sound);
}
