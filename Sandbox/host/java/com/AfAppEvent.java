package com;

import sandbox.Host;

/** The attribution service; the sandbox prints its events. */
public final class AfAppEvent {
    private AfAppEvent() {}

    public static void doEvent(String key) {
        Host.note("milestone " + key);
    }
}
