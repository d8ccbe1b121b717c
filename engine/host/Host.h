// Static calls into the program that hosts the game: a Java activity, the desktop player or a
// test. A method is looked up anew on every call, and may be missing.
#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace engine {

// The empty alternative is a void result or a null text.
using HostValue = std::variant<std::monostate, bool, int, std::string>;

struct HostMethod {
    const char* classPath;
    const char* name;
    const char* signature;
};

class Host {
public:
    virtual ~Host() = default;
    // Nothing when the host has no such method or the call failed.
    virtual std::optional<HostValue> call(const HostMethod& method,
                                          const std::vector<HostValue>& arguments) = 0;
};

// The host is not owned. Without one, every method is missing.
void setHost(Host* host);
std::optional<HostValue> callHost(const HostMethod& method,
                                  const std::vector<HostValue>& arguments = {});

template <class Result>
Result askHost(const HostMethod& method, Result fallback,
               const std::vector<HostValue>& arguments = {}) {
    const auto answer = callHost(method, arguments);
    const Result* result = answer ? std::get_if<Result>(&*answer) : nullptr;
    return result ? *result : fallback;
}

}  // namespace engine
