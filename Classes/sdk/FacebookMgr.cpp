/*
 * Sends login and logout requests to the host's plugin and passes its answers on to the observers.
 * The request's code comes back as the event.
 */
#include "Classes/sdk/FacebookMgr.h"

#include "Classes/app/Run.h"
#include "Classes/sdk/FacebookInterface.h"
#include "engine/core/Log.h"
#include "engine/storage/Transaction.h"

using engine::logLine;

FacebookMgr* FacebookMgr::GetInstance() {
    return run::single<FacebookMgr>([] { return new FacebookMgr; });
}

bool FacebookMgr::IsLogin() const {
    return FacebookInterface::isLogin();
}

void FacebookMgr::Login() const {
    FacebookInterface::login(kLogin);
    logLine("FacebookMgr::Login");
}

void FacebookMgr::Logout() const {
    FacebookInterface::logout(kLogout);
    logLine("FacebookMgr::Logout");
}

void FacebookMgr::OnGetResponse(int event, const char* text) {
    logLine("FacebookMgr::OnGetResponse %d [%s]", event, text ? text : "NULL");
    // Lives until the method returns, so whatever the observers do in answer happens within this
    // one transaction.
    const engine::Transaction answer;
    NotifyObserver(event, text);
}
