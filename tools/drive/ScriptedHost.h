// A host that has every method, notes each call, and answers what it has been told to.
#pragma once

#include <map>

#include "engine/host/Host.h"

namespace drive {

struct HostCall {
    std::string method;
    std::vector<engine::HostValue> arguments;
};

class ScriptedHost : public engine::Host {
public:
    std::optional<engine::HostValue> call(const engine::HostMethod& method,
                                          const std::vector<engine::HostValue>& arguments) override;

    void setAnswer(const std::string& method, engine::HostValue answer);
    const std::vector<HostCall>& calls() const { return m_calls; }
    void forgetCalls() { m_calls.clear(); }

private:
    // Whatever is not listed answers false or 0.
    std::map<std::string, engine::HostValue> m_answers{{"hasVideo", true}, {"isCMPStatus", true}};
    std::vector<HostCall> m_calls;
};

}  // namespace drive
