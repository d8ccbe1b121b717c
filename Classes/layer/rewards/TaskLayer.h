// PENDING(rewards)
#pragma once

#include "Classes/Prelude.h"

class TaskLayer : public Layer {
public:
    static TaskLayer* create() { return make<TaskLayer>(); }
};
