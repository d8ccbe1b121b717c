#include "engine/core/Ref.h"

#include <vector>

namespace engine {
namespace {

// Never destroyed, since objects may still be let go of while the process exits.
std::vector<Ref*>& heldByFrame() {
    static auto* held = new std::vector<Ref*>;
    return *held;
}

}  // namespace

void Ref::release() {
    if (--m_references > 0) return;
    m_lifeline.reset();
    delete this;
}

void Ref::keepForFrame() {
    retain();
    heldByFrame().push_back(this);
}

void Ref::endFrame() {
    while (!heldByFrame().empty()) {
        for (Ref* object : std::exchange(heldByFrame(), {})) object->release();
    }
}

std::weak_ptr<void> Ref::lifeline() const {
    if (!m_lifeline) m_lifeline = std::make_shared<bool>();
    return m_lifeline;
}

}  // namespace engine
