// PENDING(store)
#pragma once

#include "Classes/Prelude.h"

class WatchVideo : public Layer {
public:
    static WatchVideo* create() { return make<WatchVideo>(); }
};
