package com.jov.android.quennithsaloma;

import java.util.Locale;
import sandbox.Host;

/** Who and where the device is. */
public final class identifier {
    private identifier() {}

    public static String getDeviceID() {
        return Host.accounts().deviceId();
    }

    public static String getCountry() {
        return Locale.getDefault().getCountry();
    }
}
