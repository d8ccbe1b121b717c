// The wire to the host's SDK class: one wrapper for each of its static methods, with the answer
// that the game assumes when the host lacks it. Only SDKUtil calls these.
#pragma once

#include "engine/host/Host.h"

// Written with slashes, the form in which JNI looks up a class.
inline constexpr const char* SDKJavaClassName = "com/quillomarch/QuilloMarchSdk";

// Each wrapper pairs a method's name with its JNI signature. The signature must agree with the
// arguments in number, order and type, and the C++ compiler does not check that.
class SDKInterface {
public:
    using Text = const std::string&;

    static void showInters(Text placement) { tell("showInters", kText, {placement}); }
    // Takes the placement's number, whereas showInters takes its name.
    static void loadInters(int placement) { tell("loadInters", kInt, {placement}); }
    // The answer is a height, and the usual one is assumed when the host has no such method.
    static int showBanner(int slot) {
        return ask("showBanner", "(I)I", kUsualBannerHeight, {slot});
    }
    static void hideBanner(int slot) { tell("hideBanner", kInt, {slot}); }
    static void showNative(int slot) { tell("showNative", kInt, {slot}); }
    static void hideNative(int slot) { tell("hideNative", kInt, {slot}); }
    static void showIconAd(int place) { tell("showIconAd", kInt, {place}); }
    static void hideIconAd() { tell("hideIconAd"); }
    static void showIconsAd() { tell("showIconsAd"); }
    static void hideIconsAd() { tell("hideIconsAd"); }
    static bool hasIconAd() { return ask("hasIconAd", kQuestion, false); }

    // Assumes true, so video buttons stay on offer with a host that cannot say. hasIconAd assumes
    // the opposite.
    static bool hasVideo(int kind) { return ask("hasVideo", "(I)Z", true, {kind}); }
    static void showVideo(Text placement) { tell("showVideo", kText, {placement}); }
    static void buyGoods(int item) { tell("buyGoods", kInt, {item}); }

    // The level goes over as text in these three, so a plain int would not fit the signature.
    static void startLevel(Text level) { tell("UMStartLevel", kText, {level}); }
    static void finishLevel(Text level) { tell("UMFinishLevel", kText, {level}); }
    static void failLevel(Text level) { tell("UMFailLevel", kText, {level}); }
    static void umUserEvent(Text name, Text value) {
        tell("UMUserAgent", "(Ljava/lang/String;Ljava/lang/String;)V", {name, value});
    }
    // Two ints follow the text, and swapping day and level would still compile.
    static void dataPoint(Text cohort, int day, int level) {
        tell("dataPoint", "(Ljava/lang/String;II)V", {cohort, day, level});
    }
    // The host's method takes exactly four texts, so unused fields must be passed as empty ones.
    static void firebaselogEvent(Text event, Text first, Text second, Text third) {
        tell("FirebaselogEvent",
             "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V",
             {event, first, second, third});
    }
    static void appsFlyerEvent(Text event, Text first, Text second) {
        tell("appsFlyerEvent", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V",
             {event, first, second});
    }
    static void SetUserProperty(Text value) { tell("SetUserProperty", kText, {value}); }

    static void firebaseSaveDate(Text document) { tell("firebaseSaveDate", kText, {document}); }
    static void firebaseGetDate() { tell("firebaseGetDate"); }
    static bool isFacebookShare() { return ask("isFacebookShare", kQuestion, false); }
    static void FacebookShare() { tell("FacebookShare"); }

    // The one plain question here that assumes yes.
    static bool isUpDate() { return ask("isUpDate", kQuestion, true); }
    static bool hasInstantApp() { return ask("hasInstantApp", kQuestion, false); }
    static bool isCMPStatus() { return ask("isCMPStatus", kQuestion, false); }
    // With false assumed, SDKUtil::paceInterstitial never offers the form and goes on to the
    // interstitial.
    static bool isLoadCMP() { return ask("isLoadCMP", kQuestion, false); }
    static void showPrivacyOptionsForm(Text placement) {
        tell("showPrivacyOptionsForm", kText, {placement});
    }

private:
    using Arguments = std::vector<engine::HostValue>;

    static constexpr int kUsualBannerHeight = 160;
    static constexpr const char* kInt = "(I)V";
    static constexpr const char* kText = "(Ljava/lang/String;)V";
    static constexpr const char* kQuestion = "()Z";

    // The defaults suit a method without arguments or result. A call that passes arguments must
    // bring its own signature.
    static void tell(const char* name, const char* signature = "()V",
                     const Arguments& arguments = {}) {
        engine::callHost({SDKJavaClassName, name, signature}, arguments);
    }

    // Result is deduced from the fallback: 160 makes it int and false makes it bool. It must match
    // the letter that ends the signature, as in "(I)I" or "()Z".
    template <class Result>
    static Result ask(const char* name, const char* signature, Result fallback,
                      const Arguments& arguments = {}) {
        return engine::askHost({SDKJavaClassName, name, signature}, fallback, arguments);
    }
};
