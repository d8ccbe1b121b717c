/** The tests' window into the game; see Probe.cpp. */
final class Probe {
    static {
        System.loadLibrary("Probe");
    }

    static native String scene();

    static native String state();

    /** The banner's height, and the questions that were answered with yes. */
    static native String askEverything();

    static native void tellEverything();

    static native void saveToCloud();

    static native void showTitle();

    static native boolean hasText(String key, String text);

    static native boolean openSurface();

    static native void paintScreen();

    static native boolean hasDrawn();
}
