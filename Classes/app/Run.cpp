#include "Classes/app/Run.h"

#include <vector>

namespace run {
namespace {

using Calls = std::vector<std::function<void()>>;

Calls& everyEnd() {
    static Calls calls;
    return calls;
}

Calls& thisEnd() {
    static Calls calls;
    return calls;
}

}  // namespace

void atEveryEnd(std::function<void()> restore) {
    everyEnd().push_back(std::move(restore));
}

void atEnd(std::function<void()> forget) {
    thisEnd().push_back(std::move(forget));
}

void end() {
    // A service that is deleted may ask for another, which then has to go too.
    Calls& services = thisEnd();
    while (!services.empty()) {
        const std::function<void()> forget = std::move(services.back());
        services.pop_back();
        forget();
    }
    for (const auto& restore : everyEnd()) restore();
}

}  // namespace run
