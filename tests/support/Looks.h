// What the screen shows, as the renderer draws it.
#pragma once

#include "engine/render/Snapshot.h"

// How far two pictures of the screen differ within a box in design units: the mean difference of
// their colour channels, from 0 to 255.
double differenceWithin(const engine::Snapshot& one, const engine::Snapshot& other,
                        const engine::Rect& box);
