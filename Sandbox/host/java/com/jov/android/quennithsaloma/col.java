package com.jov.android.quennithsaloma;

import java.nio.charset.StandardCharsets;

/** The device's description, and a clipboard that only the game can see. */
public final class col {
    private static String clipboard = "";

    private col() {}

    public static byte[] getDeviceInfo() {
        String info = "Sandbox on " + System.getProperty("os.name") + " " + System.getProperty("os.arch");
        return info.getBytes(StandardCharsets.UTF_8);
    }

    public static void setClipboard(byte[] text) {
        clipboard = new String(text, StandardCharsets.UTF_8);
    }

    public static String getClipboard() {
        return clipboard;
    }
}
