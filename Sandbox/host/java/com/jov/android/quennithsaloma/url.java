package com.jov.android.quennithsaloma;

import sandbox.Host;

/** Stands in for the browser. */
public final class url {
    private url() {}

    public static void openUrl(String address) {
        // The query may hold the access key.
        Host.note("would open " + address.replaceFirst("(?s)[?#].*", ""));
    }
}
