package engine;

import sandbox.Host;

/**
 * The on-screen keyboard that the engine asks for while one of its fields takes typing. The desktop's own keyboard
 * types into the window, so this host only says which keyboard a phone would show.
 */
public final class Keyboard {
    private static final int ANY = 0;
    private static final int SINGLE_LINE = 6;
    private static final int DEFAULT_RETURN = 0;

    private Keyboard() {}

    public static void show(int inputMode, int returnType) {
        String lines = switch (inputMode) {
            case ANY -> "several lines";
            case SINGLE_LINE -> "one line";
            default -> "input mode " + inputMode;
        };
        String enter = returnType == DEFAULT_RETURN ? "its own label" : "label " + returnType;
        Host.note("would show the keyboard for " + lines + ", its enter key with " + enter);
    }

    public static void hide() {
        Host.note("would hide the keyboard");
    }
}
