// The answers of the host's SDK class and of its social plugin. They go straight into the game, so
// the host sends them on the thread that runs the frames.
#include "Classes/sdk/FacebookMgr.h"
#include "Classes/sdk/SDKUtil.h"
#include "android/JavaHost.h"

extern "C" {

JNIEXPORT void JNICALL Java_com_quillomarch_QuilloMarchSdk_VideoCallBack(JNIEnv*, jclass,
                                                                         jint result, jint) {
    SDKUtil::OnGetVideoResponse(result);
}

JNIEXPORT void JNICALL Java_com_quillomarch_QuilloMarchSdk_BuyCallBack(JNIEnv*, jclass, jint result,
                                                                       jint item) {
    SDKUtil::OnGetBuyResponse(item, result);
}

JNIEXPORT void JNICALL Java_com_quillomarch_QuilloMarchSdk_AdCallBack(JNIEnv*, jclass) {
    logLine("AdCallBack OK");
    SDKUtil::getInstance()->adShowing = true;
}

JNIEXPORT void JNICALL Java_com_quillomarch_QuilloMarchSdk_HasCallBack(JNIEnv*, jclass, jint result,
                                                                       jint) {
    logLine("here here here");
    SDKUtil::OnGetHasResponse(result);
}

// The host sends these two as well; the game has no use for them.
JNIEXPORT void JNICALL Java_com_quillomarch_QuilloMarchSdk_GetDateCallBack(JNIEnv*, jclass, jlong) {
}
JNIEXPORT void JNICALL Java_com_quillomarch_QuilloMarchSdk_GetUserPurchasesCallBack(JNIEnv*, jclass,
                                                                                    jint) {}

JNIEXPORT void JNICALL Java_org_Plugin_Facebook_FacebookPlugin_nativeCallback(JNIEnv* env, jclass,
                                                                              jint event,
                                                                              jstring answer) {
    const auto text = textOf(env, answer);
    FacebookMgr::GetInstance()->OnGetResponse(event, text ? text->c_str() : nullptr);
}

}  // extern "C"
