/*
 * Lends out particle effects and takes them back, moving each between a free list and an in-use
 * list that both own it. An empty free list is refilled from abandoned effects first, and by a new
 * one only if there are none.
 */
#include "Classes/utils/ParticalPool.h"

#include "Classes/app/Run.h"

using namespace engine;

namespace {

constexpr const char* kEffectFile = "lizi/jichuxiao.plist";
constexpr int kFirstEffects = 10;

}  // namespace

ParticalPool* ParticalPool::getInstance() {
    return run::single<ParticalPool>([] { return new ParticalPool; });
}

void ParticalPool::initPool() {
    for (int i = 0; i < kFirstEffects; ++i) m_free.emplace_back(Particles::create(kEffectFile));
}

Particles* ParticalPool::getPartical() {
    if (m_free.empty()) recoverAbandoned();
    if (m_free.empty()) m_free.emplace_back(Particles::create(kEffectFile));
    m_inUse.push_back(std::move(m_free.back()));
    m_free.pop_back();
    // The effect has no parent yet; with the list as its one owner it would pass for abandoned.
    m_inUse.back()->keepForFrame();
    return m_inUse.back();
}

void ParticalPool::recoverPartical(Particles* effect) {
    // Keeps the effect alive between the two lists. Handing it back twice is harmless: the second
    // time nothing is erased.
    const Ptr<Particles> kept = effect;
    if (std::erase(m_inUse, effect) == 0) return;
    effect->remove();
    m_free.push_back(kept);
}

// A level that is left in the middle of a clear never hands its effects back.
void ParticalPool::recoverAbandoned() {
    // Walks a copy, since recovering erases from the list. The copy holds plain pointers because
    // owning ones would raise the count that is tested.
    for (Particles* effect : std::vector<Particles*>(m_inUse.begin(), m_inUse.end())) {
        if (effect->hasOneOwner()) recoverPartical(effect);
    }
}
