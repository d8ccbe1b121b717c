package com.quillomarch;

import java.util.ArrayList;
import java.util.Arrays;
import java.util.List;
import java.util.stream.Collectors;

/** An SDK class with every method. It notes each call, and answers the opposite of the fallback. */
public final class QuilloMarchSdk {
    public static final List<String> calls = new ArrayList<>();
    public static boolean broken;

    public static native void VideoCallBack(int result, int unused);
    public static native void BuyCallBack(int result, int item);
    public static native void AdCallBack();
    public static native void HasCallBack(int result, int unused);
    public static native void GetDateCallBack(long date);
    public static native void GetUserPurchasesCallBack(int purchases);

    /** Notes the method that calls this one. */
    public static void note(Object... arguments) {
        if (broken) throw new IllegalStateException("the SDK is broken");
        String method = new Throwable().getStackTrace()[1].getMethodName();
        calls.add(Arrays.stream(arguments).map(String::valueOf)
                .collect(Collectors.joining(", ", method + "(", ")")));
    }

    static int showBanner(int slot) { note(slot); return 90; }
    static boolean hasVideo(int kind) { note(kind); return false; }
    static boolean isUpDate() { note(); return false; }
    static boolean hasIconAd() { note(); return true; }
    static boolean hasInstantApp() { note(); return true; }
    static boolean isCMPStatus() { note(); return true; }
    static boolean isLoadCMP() { note(); return true; }
    static boolean isFacebookShare() { note(); return true; }

    static void showInters(String placement) { note(placement); }
    static void loadInters(int placement) { note(placement); }
    static void hideBanner(int slot) { note(slot); }
    static void showNative(int slot) { note(slot); }
    static void hideNative(int slot) { note(slot); }
    static void showIconAd(int place) { note(place); }
    static void hideIconAd() { note(); }
    static void showIconsAd() { note(); }
    static void hideIconsAd() { note(); }
    static void showPrivacyOptionsForm(String placement) { note(placement); }
    static void showVideo(String placement) { note(placement); }
    static void buyGoods(int item) { note(item); }
    static void UMStartLevel(String level) { note(level); }
    static void UMFinishLevel(String level) { note(level); }
    static void UMFailLevel(String level) { note(level); }
    static void UMUserAgent(String name, String value) { note(name, value); }
    static void dataPoint(String cohort, int day, int level) { note(cohort, day, level); }
    static void FirebaselogEvent(String event, String a, String b, String c) { note(event, a, b, c); }
    static void appsFlyerEvent(String event, String a, String b) { note(event, a, b); }
    static void SetUserProperty(String value) { note(value); }
    static void firebaseSaveDate(String document) { note(document); }
    static void firebaseGetDate() { note(); }
    static void FacebookShare() { note(); }
}
