// The title screen: a play button that leads to the level map, and the settings. It also hears of
// social logins, and opens the cloud popup for a user that it has not seen before.
#pragma once

#include "Classes/Prelude.h"
#include "Classes/sdk/Observer.h"
#include "engine/ui/Widget.h"

class StartScene : public Layer, public Observer {
public:
    static StartScene* create() { return make<StartScene>(); }
    static Scene* createScene() { return Scene::holding(create()); }
    ~StartScene() override;

    bool init() override;
    void OnNotify(int event, const char* text) override;

    static inline Weak<StartScene> mystartScene;

private:
    void addPlayButton();
    void addLoginButton();
    void addSettingsButton();

    void toggleLogin();
    void showLoggedIn();
    void showLoggedOut();
    void onLogin(const std::string& userId);
    void showSuccessLayer();
    void onKeyReleased(Key key);

    Button* playButton = nullptr;
    Button* loginButton = nullptr;  // stays hidden: the host logs players in by itself
};
