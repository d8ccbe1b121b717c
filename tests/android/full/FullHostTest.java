import static com.quillomarch.QuilloMarchSdk.calls;

import com.quillomarch.Engine;
import com.quillomarch.QuilloMarchSdk;
import java.time.LocalDate;
import java.util.List;
import org.Plugin.Facebook.FacebookPlugin;

/** Every method reaches a host that has them all, and every callback reaches the game. */
public final class FullHostTest {
    public static void main(String[] arguments) throws Exception {
        try (Game game = new Game(arguments[0])) {
            loadsOnceTheHostAllows(game);
            everyMethodArrives();
            exceptionsReadAsMissingMethods();
            everyCallbackArrives();
            theCloudCopyTravelsBothWays(game);
            inputAndLifecycleArrive(game);
            framesAreDrawn(game);
        }
    }

    private static void expectCalls(String... wanted) {
        Game.expect(List.of(wanted), calls);
        calls.clear();
    }

    private static void loadsOnceTheHostAllows(Game game) {
        LocalDate today = LocalDate.now();
        Engine.setBool("isOneComeOn1Level", false);
        Engine.setInt("new-login-time", today.getYear() * 1000 + today.getDayOfYear());
        game.start();
        game.run(10);
        Game.expect("LoadingScene", Probe.scene());
        Engine.setBool("isStopLoad", false);
        game.runUntil("StartScene");
        expectCalls("UMUserAgent(Load_Complete, Load_Complete)", "isLogin()",
                "appsFlyerEvent(play_game, , )");
    }

    private static void everyMethodArrives() {
        Game.expect("banner 90 icon instant consent form share login", Probe.askEverything());
        expectCalls("showBanner(0)", "hasVideo(1)", "isUpDate()", "hasIconAd()", "hasInstantApp()",
                "isCMPStatus()", "isLoadCMP()", "isFacebookShare()", "isLogin()");
        Probe.tellEverything();
        // The clock is the real one, and midnight may have passed.
        calls.replaceAll(call -> call.replace("Tap, 2,", "Tap, 1,"));
        expectCalls("showInters(Interstitial_Fail)", "loadInters(2)", "hideBanner(0)",
                "showNative(3)", "hideNative(5)", "showIconAd(0)", "hideIconAd()", "showIconsAd()",
                "hideIconsAd()", "showPrivacyOptionsForm()", "showVideo(Video_Coin)",
                "buyGoods(15)", "UMStartLevel(3)", "FirebaselogEvent(level_start, level, 3, )",
                "UMFinishLevel(4)", "FirebaselogEvent(level_success, level, 4, )",
                "UMFailLevel(5)", "FirebaselogEvent(level_failed, level, 5, )",
                "dataPoint(old-LoseLevel_Tap, 1, 1)",
                "FirebaselogEvent(spend_virtual_currency, item1, coin, 100)",
                "SetUserProperty(é🦊)", "FacebookShare()", "firebaseGetDate()", "login(0, null)",
                "logout(2)");
    }

    private static void exceptionsReadAsMissingMethods() {
        QuilloMarchSdk.broken = true;
        Probe.tellEverything();
        Game.expect("banner 160 video update", Probe.askEverything());
        QuilloMarchSdk.broken = false;
    }

    private static void everyCallbackArrives() {
        Engine.resume();
        QuilloMarchSdk.VideoCallBack(0, 1);
        QuilloMarchSdk.BuyCallBack(15, 1);
        QuilloMarchSdk.HasCallBack(1, 1);
        QuilloMarchSdk.GetDateCallBack(Long.MAX_VALUE);
        QuilloMarchSdk.GetUserPurchasesCallBack(15);
        Game.expect("coins 0, videos 0, noAds 0, adShowing 0", Probe.state());

        QuilloMarchSdk.VideoCallBack(1, 0);
        QuilloMarchSdk.BuyCallBack(1, 15);
        QuilloMarchSdk.AdCallBack();
        Game.expect("coins 250, videos 1, noAds 1, adShowing 1", Probe.state());
        expectCalls("hideBanner(0)");
    }

    private static void theCloudCopyTravelsBothWays(Game game) {
        FacebookPlugin.nativeCallback(0, null);
        FacebookPlugin.nativeCallback(0, "success🦊");
        Game.expect(true, Probe.hasText("user-id", "🦊"));
        game.run(1);
        expectCalls("firebaseGetDate()");
        FacebookPlugin.nativeCallback(10086, "{\"_money\":1000}");
        Probe.saveToCloud();
        Game.expect(true, calls.get(1).matches("firebaseSaveDate\\(\\{.*\"_money\":1200,.*"));
    }

    private static void inputAndLifecycleArrive(Game game) {
        Probe.showTitle();
        game.run(0.1);
        calls.clear();
        Engine.back();
        expectCalls("hideNative(5)");
        game.tap(180, 490);
        Engine.pause();
        game.run(2);
        Game.expect("StartScene", Probe.scene());
        Engine.resume();
        game.runUntil("LevelScene");
    }

    private static void framesAreDrawn(Game game) {
        Game.expect(true, Probe.openSurface());
        Engine.surfaceCreated();
        Probe.paintScreen();
        game.run(0.01);
        Game.expect(true, Probe.hasDrawn());
    }
}
