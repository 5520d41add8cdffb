package com;

import engine.NativeEngine;
import java.nio.charset.StandardCharsets;
import java.util.Scanner;
import sandbox.Host;

/** The application's own services. The input box is a prompt on the terminal. */
public final class InvokeHelper {
    private static final Scanner TERMINAL = new Scanner(System.in, StandardCharsets.UTF_8);

    private InvokeHelper() {}

    public static native void onMessageBoxText(String text);

    public static native void onMessageBoxOK(int button);

    public static void ExitGame() {
        NativeEngine.quit();
    }

    public static String getMainObbPath() {
        return Host.expansionFile().toString();
    }

    /** A line of input presses the first button; the end of the input presses the last. */
    public static void ShowInputBox(String title, String message, String text, String[] buttons) {
        Host.inBackground(() -> {
            synchronized (TERMINAL) {
                System.out.printf("%s %s [%s]: ", title, message, text).flush();
                boolean answered = TERMINAL.hasNextLine();
                onMessageBoxText(answered ? TERMINAL.nextLine() : text);
                onMessageBoxOK(answered ? 0 : buttons.length - 1);
            }
        });
    }
}
