// The wire to the host's social plugin. Only FacebookMgr calls it.
#pragma once

#include "engine/host/Host.h"

inline constexpr const char* FBJavaClassName = "org/Plugin/Facebook/FacebookPlugin";

// The plugin hands a request's code back with its answer.
class FacebookInterface {
public:
    static void login(int code) {
        engine::callHost({FBJavaClassName, "login", "(ILjava/lang/String;)V"},
                         {code, std::monostate{}});
    }
    static void logout(int code) { engine::callHost({FBJavaClassName, "logout", "(I)V"}, {code}); }
    static bool isLogin() { return engine::askHost({FBJavaClassName, "isLogin", "()Z"}, false); }
};
