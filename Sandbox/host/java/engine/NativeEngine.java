package engine;

/** Opens, runs and closes the engine inside the game library. All but {@link #quit} belong to one thread. */
public final class NativeEngine {
    public static final int WINDOW = 0;
    public static final int OFFSCREEN = 1;
    public static final int NO_GRAPHICS = 2;

    private NativeEngine() {}

    public static native void setDirectories(String[] assetRoots, String writableDir);

    /** Opens a display of that many pixels and launches the game; false if there is no such display. */
    public static native boolean launch(int displayMode, int width, int height);

    /** Returns once the window is closed or {@link #quit} is called. */
    public static native void runMainLoop();

    public static native void quit();

    public static native boolean saveScreenshot(String path);

    public static native void terminate();
}
