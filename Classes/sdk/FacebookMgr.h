// The social login. Every answer of the host's plugin, the cloud copy of the save document among
// them, is passed on to the observers.
#pragma once

#include "Classes/sdk/Observer.h"

class FacebookMgr : public Subject {
public:
    // The plugin's events.
    static constexpr int kLogin = 0;  // "success" and the user's id, when it worked
    static constexpr int kLogout = 2;
    static constexpr int kCloudCopy = 10086;
    static constexpr int kCloudFailure = 10087;

    static FacebookMgr* GetInstance();

    bool IsLogin() const;
    void Login() const;
    void Logout() const;
    // The text may be null.
    void OnGetResponse(int event, const char* text);
};
