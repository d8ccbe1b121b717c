/*
 * Builds small effects that start by themselves once they are in the scene.
 */
#include "Classes/game/BoardEffects.h"

#include "Classes/utils/ParticalPool.h"

Skeleton* playingArmature(const std::string& name, Play mode) {
    Skeleton* armature = armatures::create(name);
    armature->playFirst(mode);
    return armature;
}

void playPooledParticles(Node* parent, int z, Vec2 point, const std::string& picture) {
    Particles* effect = parent->add(ParticalPool::getInstance()->getPartical(), z, point);
    effect->setPicture(picture);
    // A pooled effect may have played before, so it is started afresh with its new picture.
    effect->restart();
    // Handed back rather than deleted, so callers must not keep it.
    effect->after(1, [effect] { ParticalPool::getInstance()->recoverPartical(effect); });
}

void appearAfterIntro(Node* marking) {
    marking->setOpacity(0);
    marking->run(sequence(delay(2), fadeIn(0.3f)));
}
