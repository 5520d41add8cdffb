package sandbox;

import com.GameActivity;
import engine.NativeEngine;
import java.io.IOException;
import java.nio.file.Files;
import java.util.concurrent.CompletableFuture;
import java.util.concurrent.TimeUnit;

/** The host program: loads the game and runs it on the main thread until it is closed. */
public final class Launcher {
    private Launcher() {}

    public static void main(String[] arguments) {
        try {
            System.exit(run(new Options(arguments), () -> {}));
        } catch (IllegalArgumentException mistake) {
            fail(mistake.getMessage() + "\n" + Options.USAGE);
            System.exit(2);
        }
    }

    /** Calls {@code onLaunched} just before the first frame, and gives the exit status. */
    public static int run(Options options, Runnable onLaunched) {
        try {
            Files.createDirectories(options.dataDir);
        } catch (IOException error) {
            return fail("cannot create " + options.dataDir);
        }
        try {
            Host.start(options);
        } catch (IOException unreadable) {
            return fail(unreadable.getMessage());
        }
        new GameActivity().onCreate(options.assetRoots, options.dataDir);
        if (!NativeEngine.launch(displayMode(options), options.screenWidth, options.screenHeight)) {
            return fail(options.headless ? "cannot draw offscreen" : "cannot open a window; try --headless");
        }

        CompletableFuture<Void> closed = quitOnInterrupt();
        if (options.seconds >= 0) {
            long millis = Math.round(options.seconds * 1000);
            CompletableFuture.delayedExecutor(millis, TimeUnit.MILLISECONDS).execute(NativeEngine::quit);
        }
        try {
            onLaunched.run();
            NativeEngine.runMainLoop();
            boolean saved = options.screenshot == null || NativeEngine.saveScreenshot(options.screenshot.toString());
            return saved ? 0 : fail("cannot write " + options.screenshot);
        } finally {
            NativeEngine.terminate();
            closed.complete(null);
        }
    }

    private static int displayMode(Options options) {
        if (!options.headless) {
            return NativeEngine.WINDOW;
        }
        return options.screenshot == null ? NativeEngine.NO_GRAPHICS : NativeEngine.OFFSCREEN;
    }

    /** Lets Ctrl-C end the game between two frames: the program then waits for the returned future. */
    private static CompletableFuture<Void> quitOnInterrupt() {
        CompletableFuture<Void> closed = new CompletableFuture<>();
        Runtime.getRuntime().addShutdownHook(new Thread(() -> {
            NativeEngine.quit();
            closed.completeOnTimeout(null, 5, TimeUnit.SECONDS).join();
        }));
        return closed;
    }

    private static int fail(String message) {
        System.err.println("host: " + message);
        return 1;
    }
}
