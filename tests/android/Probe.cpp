// Lets the Java tests look into the game, and ask of the host what only hours of play would.
#include <jni.h>

#include "Classes/scene/StartScene.h"
#include "Classes/sdk/FacebookMgr.h"
#include "Classes/sdk/SDKUtil.h"
#include "Classes/utils/PropSystem.h"
#include "android/JavaHost.h"
#include "engine/render/Window.h"
#include "tools/drive/Screen.h"

namespace {

// Goes up when the video of tellEverything pays out, and is read through state. Nothing here sets
// it back, so it counts for as long as the library stays loaded.
int videoRewards = 0;

}  // namespace

extern "C" {

JNIEXPORT jstring JNICALL Java_Probe_scene(JNIEnv* env, jclass) {
    return env->NewStringUTF(drive::sceneClass().c_str());
}

// Packs everything into one line, such as "coins 250, videos 1, noAds 1, adShowing 0", so that a
// single call reads it all.
JNIEXPORT jstring JNICALL Java_Probe_state(JNIEnv* env, jclass) {
    const SDKUtil* sdk = SDKUtil::getInstance();
    return env->NewStringUTF(format("coins %d, videos %d, noAds %d, adShowing %d",
                                    PropSystem::getInstance()->money, videoRewards, sdk->noAds,
                                    sdk->adShowing)
                                 .c_str());
}

// Gives the banner's answer and then the name of each question answered with yes, in the order of
// the table: "banner 0 video share" if only those two are true.
JNIEXPORT jstring JNICALL Java_Probe_askEverything(JNIEnv* env, jclass) {
    const SDKUtil* sdk = SDKUtil::getInstance();
    std::string answers = format("banner %d", sdk->addBannerEvent(0));
    // Filling the table already makes all the calls, so each question is asked even when its
    // answer is no and leaves no trace in the text.
    const std::pair<const char*, bool> questions[] = {
        {"video", sdk->hasVideo()},        {"update", sdk->isUpDate()},
        {"icon", sdk->hasIconAd()},        {"instant", sdk->hasInstantApp()},
        {"consent", sdk->isCMPStatus()},   {"form", sdk->isLoadCMP()},
        {"share", sdk->isFacebookShare()}, {"login", FacebookMgr::GetInstance()->IsLogin()}};
    for (const auto& [name, yes] : questions) {
        if (yes) answers += format(" %s", name);
    }
    return env->NewStringUTF(answers.c_str());
}

// Makes one call after another without waiting for any outcome. The levels 3, 4 and 5 differ so
// that the receiver can tell start, finish and fail apart.
JNIEXPORT void JNICALL Java_Probe_tellEverything(JNIEnv*, jclass) {
    SDKUtil* sdk = SDKUtil::getInstance();
    sdk->addInterstitialEvent(InterstitialType::Fail);
    sdk->loadInterstitial(InterstitialType::Success);
    sdk->hideBanner(0);
    sdk->addNativeEvent(3);
    sdk->hideNative(kQuitNativeAd);
    sdk->showIconAd(77);
    sdk->hideIconAd();
    sdk->showIconsAd();
    sdk->hideIconsAd();
    sdk->showPrivacyOptionsForm("");
    // The reward only counts; the coins in state do not change through this callback.
    sdk->playVideo(
        stage().scene(), [] { ++videoRewards; }, VideoType::Coin);
    sdk->buyCoin(nullptr, {}, {PurchaseItem::SettingsNoAds, 250});
    sdk->startLevel(3);
    sdk->finishLevel(4);
    sdk->failLevel(5);
    sdk->dataPoint("LoseLevel_Tap");
    sdk->FireSpendCurrency("item1", "coin", 100);
    // In UTF-8 the é takes two bytes and the fox four, while JNI's modified UTF-8 spells the fox
    // as two surrogates of three bytes each. The text thus shows whether strings survive the way
    // to Java.
    sdk->SetUserProperty("é\U0001F98A");
    sdk->FacebookShare();
    sdk->firebaseGetDate();
    FacebookMgr::GetInstance()->Login();
    FacebookMgr::GetInstance()->Logout();
}

JNIEXPORT void JNICALL Java_Probe_saveToCloud(JNIEnv*, jclass) {
    // The local save comes first, so that the cloud's save is asked for after it.
    PropSystem::getInstance()->SaveData();
    SDKUtil::getInstance()->firebaseSaveDate();
}

JNIEXPORT void JNICALL Java_Probe_showTitle(JNIEnv*, jclass) {
    stage().replaceScene(StartScene::createScene());
}

JNIEXPORT jboolean JNICALL Java_Probe_hasText(JNIEnv* env, jclass, jstring key, jstring text) {
    return keys::getText(*textOf(env, key)) == *textOf(env, text);
}

// What an activity's view would provide.
JNIEXPORT jboolean JNICALL Java_Probe_openSurface(JNIEnv*, jclass) {
    return Window::offscreen(stage().screenSize()) != nullptr;
}

// Needs a current GL context on the calling thread. One pixel stands for the whole picture, so a
// black middle counts as not drawn.
JNIEXPORT jboolean JNICALL Java_Probe_hasDrawn(JNIEnv*, jclass) {
    const Vec2 middle = stage().screenSize().centre();
    // Zeroed, so that a failed read looks black.
    GLubyte pixel[4] = {};
    glReadPixels(middle.x, middle.y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
    // An error still pending from an earlier GL call also makes the answer false.
    return glGetError() == GL_NO_ERROR && pixel[0] + pixel[1] + pixel[2] > 0;
}

// Puts white over the scene, so that hasDrawn has a bright middle to find once a frame has been
// drawn.
JNIEXPORT void JNICALL Java_Probe_paintScreen(JNIEnv*, jclass) {
    stage().overlay()->add(ColorLayer::create(kWhite));
}

}  // extern "C"
