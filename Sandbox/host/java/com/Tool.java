package com;

import sandbox.Host;

/** Called by the game after a crash. */
public final class Tool {
    private Tool() {}

    public static void autoSendLog() {
        Host.note("the game has crashed; its minidump is below " + Host.options().dataDir);
    }
}
