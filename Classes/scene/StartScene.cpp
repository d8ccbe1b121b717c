/*
 * Builds the title screen and keeps its login button in step with the social account. init
 * registers the scene as a login observer and then adds the buttons. Login news arrives through
 * OnNotify, which redraws the button and, for a user id that differs from the stored one, saves
 * the id and opens the cloud popup. The destructor takes the observer off again, so that
 * FacebookMgr is not left holding a dead scene.
 */
#include "Classes/scene/StartScene.h"

#include "Classes/layer/flow/SetLayer.h"
#include "Classes/scene/HomeBackdrop.h"
#include "Classes/scene/JumpScene.h"
#include "Classes/scene/LevelScene.h"
#include "Classes/sdk/FBLoginLink.h"
#include "Classes/sdk/FacebookMgr.h"
#include "Classes/sdk/SDKUtil.h"
#include "Classes/utils/AudioUtils.h"
#include "Classes/utils/GlobalSchedule.h"
#include "Classes/utils/StoreKeys.h"
#include "Classes/utils/UIManager.h"

namespace {

constexpr const char* kLoginPicture = "facebook/facebookbtn.png";
constexpr std::string_view kLoginSucceeded = "success";  // followed by the user's id

// One round lasts 2.5 seconds: four stretches of 0.3 that weaken from 5 to 2 percent, 0.3 back to
// full size, then a second of rest.
Action wobble() {
    return forever(sequence(scaleTo(0.3f, 1.05f, 0.95f), scaleTo(0.3f, 0.95f, 1.05f),
                            scaleTo(0.3f, 1.02f, 0.98f), scaleTo(0.3f, 0.98f, 1.02f),
                            scaleTo(0.3f, 1), delay(1)));
}

}  // namespace

StartScene::~StartScene() {
    FacebookMgr::GetInstance()->DelObserver(this);
}

bool StartScene::init() {
    if (LevelScene::myLevelScene) JumpScene::enterUi(this);
    retireScreens();
    LevelScene::rewarding = false;  // whatever was being shown ends with its screen
    mystartScene = this;
    SDKUtil::getInstance()->noAds = key::noAds.get();
    // The mark is dropped only when the time exceeds the reward period; at exactly that value it
    // stays.
    if (GlobalSchedule::getUserTime(key::dailyClaimedAt) > GlobalSchedule::kDailyRewardSeconds) {
        key::dailyShownToday.set(false);
    }
    AudioUtils::StartHomeMusic();
    FacebookMgr::GetInstance()->AddObserver(this);

    addHomeBackdrop(this);
    addPlayButton();
    addLoginButton();
    addSettingsButton();
    listenToKeys([this](Key key) { onKeyReleased(key); });
    return true;
}

void StartScene::addPlayButton() {
    playButton = add(Button::create("anniu.png"), 2, {windowSize().width / 2, 300});
    playButton->setName("play");
    playButton->run(forever(sequence(scaleTo(0.6f, 0.92f), scaleTo(0.6f, 0.88f))));
    MyUtils::onTap(playButton, [this] {
        // Blocks a second tap from starting another departure. onKeyReleased reads the same flag
        // and ignores the back key while the scene is leaving.
        playButton->setTouchable(false);
        JumpScene::leaveTo(LevelScene::createScene);
    });
}

void StartScene::addLoginButton() {
    loginButton = add(Button::create(kLoginPicture), 1, {windowSize().width / 2, 450});
    loginButton->setName("login");
    loginButton->setVisible(false);
    loginButton->run(wobble());
    MyUtils::onTap(loginButton, [this] { toggleLogin(); });

    // The wobble has to be running by now, because showLoggedIn stops it. The two sprites added
    // below are children of the button, so a later login clears them.
    if (FacebookMgr::GetInstance()->IsLogin()) {
        showLoggedIn();
    } else if (key::loginRewardDue.get()) {
        const Vec2 corner = loginButton->size().at(1, 2.0f / 3) - Vec2(40, 0);
        loginButton->add(Sprite::create("facebook/guang111.png"), 0, corner)
            ->run(forever(rotateBy(4, 360)));
        loginButton->add(Sprite::create("facebook/x200.png"), 0, corner);
    }
}

void StartScene::addSettingsButton() {
    auto* button = add(Button::create("level/mainsetting.png"), 199, {80, 175});
    button->setName("settings");
    MyUtils::onTap(button, [this] { openPopup(this, SetLayer::create(), PopupTag::Settings); });
}

void StartScene::toggleLogin() {
    FacebookMgr* social = FacebookMgr::GetInstance();
    if (!social->IsLogin()) return social->Login();
    social->Logout();
    // The scene reports the logout to itself, so the button changes without waiting for
    // FacebookMgr.
    OnNotify(FacebookMgr::kLogout, "");
}

void StartScene::OnNotify(int event, const char* text) {
    // A null text becomes an empty string, since building a std::string from a null pointer is
    // undefined.
    const std::string answer = text ? text : "";
    logLine("----startscene---- nEvent: %d , nParam: %s", event, answer.c_str());
    if (event == FacebookMgr::kLogout) {
        showLoggedOut();
    } else if (event == FacebookMgr::kLogin && answer.find(kLoginSucceeded) != std::string::npos) {
        onLogin(answer.substr(kLoginSucceeded.size()));
    }
}

void StartScene::showLoggedIn() {
    loginButton->removeChildren();
    loginButton->stopActions();
    loginButton->setPicture("facebook/logout.png");
}

void StartScene::showLoggedOut() {
    playButton->stopActions();
    loginButton->setPicture(kLoginPicture);
    loginButton->stopActions();
    loginButton->run(forever(sequence(scaleTo(0.2f, 1.1f), scaleTo(0.2f, 1))));
}

void StartScene::onLogin(const std::string& userId) {
    logLine("success");
    showLoggedIn();
    // A returning user ends here: no popup opens, and oldUserId keeps its earlier value.
    if (userId == key::userId.get()) return;
    showSuccessLayer();
    // The old id must be copied before the next line overwrites it.
    key::oldUserId.set(key::userId.get());
    key::userId.set(userId);
}

void StartScene::showSuccessLayer() {
    logLine("----showSuccessLayer");
    // The delay lets onLogin store both ids before the popup is created.
    after(0.5f, [this] { add(FBLoginLink::create(), kPopupZ); });
}

void StartScene::onKeyReleased(Key key) {
    if (key != Key::Back || !playButton->isTouchable()) return;
    if (Node* settings = findByTag(PopupTag::Settings)) {
        settings->remove();
        LevelScene::rewarding = false;  // it may have been showing a purchase
    } else {
        SDKUtil::getInstance()->hideNative(kQuitNativeAd);
    }
}
