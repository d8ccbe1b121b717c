// The host when it is a Java program: calls go to static methods through JNI. Whatever goes wrong
// on the way reads as a missing method and leaves no exception pending.
#pragma once

#include <jni.h>

#include "engine/host/Host.h"

class JavaHost : public engine::Host {
public:
    explicit JavaHost(JavaVM* machine) : m_machine(machine) {}

    std::optional<engine::HostValue> call(const engine::HostMethod& method,
                                          const std::vector<engine::HostValue>& arguments) override;

private:
    JavaVM* m_machine;
};

// True UTF-8, which JNI's own conversions are not. Nothing for a null string.
std::optional<std::string> textOf(JNIEnv* env, jstring text);
