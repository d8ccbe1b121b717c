/*
 * Passes calls to the host that was set last; without one the answer is empty, and askHost gives
 * its fallback.
 */
#include "engine/host/Host.h"

namespace engine {
namespace {

Host* currentHost = nullptr;

}  // namespace

void setHost(Host* host) {
    currentHost = host;
}

std::optional<HostValue> callHost(const HostMethod& method,
                                  const std::vector<HostValue>& arguments) {
    return currentHost ? currentHost->call(method, arguments) : std::nullopt;
}

}  // namespace engine
