// Small effects that several of the board's mechanics share.
#pragma once

#include "Classes/Prelude.h"
#include "Classes/utils/SpinAnimation.h"
#include "engine/anim/Particles.h"

inline constexpr const char* kCometTrail = "lizi/FX_Hero_Comet.plist";

// A frame animation, playing its first animation.
Skeleton* playingArmature(const std::string& name, Play mode);

// Plays an effect of the shared pool with that picture for a second.
void playPooledParticles(Node* parent, int z, Vec2 point, const std::string& picture);

// Hides a marking on the board until the level's intro is nearly over.
void appearAfterIntro(Node* marking);
