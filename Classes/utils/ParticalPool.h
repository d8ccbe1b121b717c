// Keeps the bursts of cleared pieces for reuse, since a single move can ask for dozens.
#pragma once

#include <vector>

#include "engine/anim/Particles.h"

class ParticalPool {
public:
    static ParticalPool* getInstance();

    void initPool();
    // The caller places the effect and restarts it.
    engine::Particles* getPartical();
    // Also takes the effect off its parent.
    void recoverPartical(engine::Particles* effect);
    // Lets go of the effects that are not in use.
    void destroy() { m_free.clear(); }

private:
    void recoverAbandoned();

    std::vector<engine::Ptr<engine::Particles>> m_free;
    std::vector<engine::Ptr<engine::Particles>> m_inUse;
};
