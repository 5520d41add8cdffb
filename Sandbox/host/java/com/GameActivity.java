package com;

import engine.NativeEngine;
import java.nio.file.Path;
import java.util.List;

/** Loads the game library and calls its start hook, as the activity does on a device. */
public final class GameActivity {
    public void onCreate(List<String> assetRoots, Path writableDir) {
        System.loadLibrary("game");
        NativeEngine.setDirectories(assetRoots.toArray(String[]::new), writableDir.toString());
        nativeStart();
    }

    private native void nativeStart();
}
