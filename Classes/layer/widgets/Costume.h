// The fox's costumes. A costume's number is its category x 10 + its item.
#pragma once

#include <string>

#include "engine/anim/Skeleton.h"

inline constexpr int kNoCostume = -1;
inline constexpr int kCostumesPerCategory = 10;
// The categories beyond have no slot on the fox.
inline constexpr int kLastHat = 19;

bool ownsCostume(int costume);
std::string costumePicture(int costume);

// Puts a costume on a "petskin" skeleton, whether or not it is owned.
void dressFox(engine::Skeleton* fox, int costume);
// Puts on the one that the player has chosen, if any.
void dressFoxAsChosen(engine::Skeleton* fox);
