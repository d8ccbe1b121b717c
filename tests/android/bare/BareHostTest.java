import com.quillomarch.Engine;

/** A host that provides nothing still runs the game, on the fallbacks. */
public final class BareHostTest {
    public static void main(String[] arguments) throws Exception {
        try (Game game = new Game(arguments[0])) {
            Engine.setBool("isStopLoad", false);
            Engine.setBool("isOneComeOn1Level", false);
            Engine.setText("Christmas_Active_EndTime", "20401230");
            game.start();
            game.runUntil("StartScene");
            game.tap(180, 490);
            game.runUntil("LevelScene");
            Game.expect(true, Probe.hasText("Christmas_Active_EndTime", "20401230"));
            Game.expect("banner 160 video update", Probe.askEverything());
            Probe.tellEverything();
            Probe.saveToCloud();
            game.run(5);
            Game.expect("coins 0, videos 0, noAds 0, adShowing 1", Probe.state());
        }
    }
}
