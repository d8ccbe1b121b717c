import com.quillomarch.Engine;
import java.io.File;
import java.io.IOException;
import java.nio.file.Files;
import java.util.Objects;

/** The game on a screen of 360 by 640 pixels, with a writable folder that ends with it. */
final class Game implements AutoCloseable {
    private static final float FRAME = 1f / 48;

    private final File folder = Files.createTempDirectory("pebbly-java").toFile();

    Game(String assets) throws IOException {
        Engine.open(assets, folder.getPath());
    }

    void start() {
        Engine.start(360, 640);
    }

    void run(double seconds) {
        for (int i = 0; i < seconds / FRAME; ++i) Engine.frame(FRAME);
    }

    void runUntil(String scene) {
        for (int i = 0; i < 60 / FRAME && !Probe.scene().equals(scene); ++i) Engine.frame(FRAME);
        expect(scene, Probe.scene());
    }

    void tap(float x, float y) {
        Engine.touch(Engine.TOUCH_BEGAN, x, y);
        Engine.touch(Engine.TOUCH_ENDED, x, y);
    }

    static void expect(Object wanted, Object found) {
        if (!Objects.equals(wanted, found)) {
            throw new AssertionError("\nwanted " + wanted + "\nfound  " + found);
        }
    }

    @Override
    public void close() {
        Engine.shutDown();
        for (File file : folder.listFiles()) file.delete();
        folder.delete();
    }
}
