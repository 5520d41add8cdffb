package com;

import java.nio.file.Files;
import sandbox.Host;

/** The sandbox downloads nothing: an expansion file that lies in the data directory counts as fully downloaded. */
public final class DownloadState {
    private static final int COMPLETED = 5;
    private static final int WHOLE = 100;

    private DownloadState() {}

    public static boolean getOpenObb() {
        return Files.exists(Host.expansionFile());
    }

    public static boolean getDownloadFinished() {
        return true;
    }

    public static int getProgressBarMax() {
        return WHOLE;
    }

    public static int getProgressBarCurrent() {
        return WHOLE;
    }

    public static boolean peekStateChanged() {
        return false;
    }

    public static boolean peekHasProgressInfo() {
        return true;
    }

    public static int peekState() {
        return COMPLETED;
    }
}
