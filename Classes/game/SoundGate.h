// Many cells may ask for one sound in the same frame: a gate lets the first through and then stays
// shut for a moment.
#pragma once

#include "Classes/Prelude.h"

class SoundGate {
public:
    // True when the gate was open. `owner` holds the gate and times it.
    bool pass(Node* owner, float shutSeconds) {
        if (m_shut) return false;
        m_shut = true;
        owner->after(shutSeconds, [this] { m_shut = false; });
        return true;
    }

    void play(Node* owner, const char* sound, float shutSeconds);

private:
    bool m_shut = false;
};
