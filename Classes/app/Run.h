// A run of the game lasts from the host's start to its exit. A host may start the game again in the
// same process, so what a run keeps in statics goes back to how the program began when it ends.
#pragma once

#include <functional>
#include <type_traits>
#include <utility>

namespace run {

// Called at the end of every run.
void atEveryEnd(std::function<void()> restore);
// Called at the end of this run alone, the latest first, before those of every run.
void atEnd(std::function<void()> forget);
void end();

// Each value, and each element of an array, goes back to what it holds now at the end of every run.
struct Remember {
    template <class... Values>
    explicit Remember(Values&... values) {
        (remember(values), ...);
    }

private:
    template <class Value>
    static void remember(Value& value) {
        if constexpr (std::is_array_v<Value>) {
            for (auto& element : value) remember(element);
        } else {
            atEveryEnd([&value, initial = value] { value = initial; });
        }
    }
};

// A service of the run: `make` makes it when it is first asked for, and it is deleted as the run
// ends.
template <class Service, class Make>
Service* single(Make make) {
    static Service* instance = nullptr;
    if (!instance) {
        instance = make();
        atEnd([] { delete std::exchange(instance, nullptr); });
    }
    return instance;
}

}  // namespace run
