/*
 * Keeps observers in one list of shared records and calls the matching ones in the order they
 * joined. A broadcast walks a copy of the list, so callbacks can change the list itself.
 */
#include "engine/core/Notifications.h"

#include <vector>

namespace engine::notifications {
namespace {

struct Observer {
    Weak<Ref> owner;
    std::string name;
    std::function<void()> callback;
};

std::vector<std::shared_ptr<Observer>>& observers() {
    static auto* all = new std::vector<std::shared_ptr<Observer>>;
    return *all;
}

}  // namespace

void observe(Ref* owner, const std::string& name, std::function<void()> callback) {
    leave(owner, name);
    observers().push_back(std::make_shared<Observer>(Observer{owner, name, std::move(callback)}));
}

void leave(Ref* owner, const std::string& name) {
    for (const auto& observer : observers()) {
        // A running broadcast shares this record, so clearing the owner stops it from calling an
        // observer that has just left.
        if (observer->owner.get() == owner && observer->name == name) observer->owner = nullptr;
    }
    std::erase_if(observers(), [](const auto& observer) { return !observer->owner; });
}

void post(const std::string& name) {
    const auto present = observers();
    for (const auto& observer : present) {
        // The Ptr keeps the owner alive through its callback, even if the callback drops the last
        // other reference.
        if (const Ptr<Ref> owner = observer->owner.get(); owner && observer->name == name) {
            observer->callback();
        }
    }
}

}  // namespace engine::notifications
