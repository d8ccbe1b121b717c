package com.quillomarch;

/**
 * Runs the game from a Java host: {@code open}, the remote settings, {@code start}, then frames and
 * input until {@code shutDown}, once in a process. Every call, and every callback of the SDK class
 * and the social plugin, must come from the same thread.
 */
public final class Engine {
    public static final int TOUCH_BEGAN = 0;
    public static final int TOUCH_MOVED = 1;
    public static final int TOUCH_ENDED = 2;
    public static final int TOUCH_CANCELLED = 3;

    static {
        System.loadLibrary("Velmor");
    }

    private Engine() {}

    public static native void open(String assetFolder, String writableFolder);

    /** The game stays on its loading screen until "isStopLoad" is set to false. */
    public static native void setBool(String key, boolean value);

    public static native void setInt(String key, int value);

    public static native void setText(String key, String value);

    /** Launches the game on a screen of that many pixels. */
    public static native void start(int width, int height);

    /**
     * Frames are drawn from now on, into the current OpenGL ES 2 context, which needs 8 stencil
     * bits. Call it again whenever the context has been made anew.
     */
    public static native void surfaceCreated();

    /** Runs a frame of that many seconds; returns how long the game would like a frame to be. */
    public static native float frame(float seconds);

    /** The point is in pixels from the top left corner. */
    public static native void touch(int event, float x, float y);

    public static native void back();

    public static native void pause();

    public static native void resume();

    public static native void shutDown();
}
