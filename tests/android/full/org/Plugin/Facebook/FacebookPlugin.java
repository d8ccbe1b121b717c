package org.Plugin.Facebook;

import static com.quillomarch.QuilloMarchSdk.note;

/** A social plugin whose user is always logged in. */
public final class FacebookPlugin {
    public static native void nativeCallback(int event, String text);

    static void login(int code, String text) { note(code, text); }
    static void logout(int code) { note(code); }
    static boolean isLogin() { note(); return true; }
}
