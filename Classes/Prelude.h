// The everyday part of the engine, which all of the game speaks in.
#pragma once

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Stage.h"
#include "engine/storage/Keys.h"

using namespace engine;

inline constexpr Size kDesignSize{720, 1280};
inline constexpr const char* kGameFont = "fonts/grobold.ttf";
