/*
 * Records each call before looking for a set answer, and otherwise derives one from the method's
 * signature.
 */
#include "tools/drive/ScriptedHost.h"

#include <string_view>

namespace drive {

using namespace engine;

std::optional<HostValue> ScriptedHost::call(const HostMethod& method,
                                            const std::vector<HostValue>& arguments) {
    m_calls.push_back({method.name, arguments});
    if (const auto answer = m_answers.find(method.name); answer != m_answers.end()) {
        return answer->second;
    }
    // A JNI signature ends in its return type, so "(I)Z" answers false. The signature must not be
    // empty.
    switch (std::string_view(method.signature).back()) {
        case 'Z': return false;
        case 'I': return 0;
        default: return std::monostate{};
    }
}

void ScriptedHost::setAnswer(const std::string& method, HostValue answer) {
    m_answers[method] = std::move(answer);
}

}  // namespace drive
