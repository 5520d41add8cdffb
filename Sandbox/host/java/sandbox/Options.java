package sandbox;

import java.nio.file.Path;
import java.util.ArrayList;
import java.util.Iterator;
import java.util.List;

/** The host's command line. */
public final class Options {
    static final String USAGE =
            "usage: sandbox-host --server HOST:PORT --data DIR [--web URL] [--headless] [--seconds N] [--screenshot FILE]"
                    + " [--size WIDTHxHEIGHT]";

    public String serverHost;
    public int serverPort;
    public Path dataDir;
    /** Where the sandbox's web services listen, as the server list names them to the game. */
    public String webAddress = "http://localhost:8080";
    final List<String> assetRoots = new ArrayList<>();
    boolean headless;
    /** Negative: until the player quits. */
    double seconds = -1;
    Path screenshot;
    /** The screen the game is laid out for, in pixels: a phone's portrait screen unless another is asked for. */
    int screenWidth = 768;
    int screenHeight = 1366;

    /** @throws IllegalArgumentException with a message for the user */
    public Options(String... arguments) {
        for (Iterator<String> rest = List.of(arguments).iterator(); rest.hasNext(); ) {
            String option = rest.next();
            switch (option) {
                case "--server" -> setServer(valueOf(option, rest));
                case "--data" -> dataDir = Path.of(valueOf(option, rest)).toAbsolutePath();
                case "--web" -> webAddress = valueOf(option, rest);
                case "--assets" -> assetRoots.add(valueOf(option, rest));
                case "--headless" -> headless = true;
                case "--seconds" -> seconds = Double.parseDouble(valueOf(option, rest));
                case "--screenshot" -> screenshot = Path.of(valueOf(option, rest)).toAbsolutePath();
                case "--size" -> setSize(valueOf(option, rest));
                default -> throw new IllegalArgumentException("unknown option " + option);
            }
        }
        if (serverHost == null || dataDir == null) {
            throw new IllegalArgumentException("--server and --data are required");
        }
    }

    private static String valueOf(String option, Iterator<String> rest) {
        if (!rest.hasNext()) {
            throw new IllegalArgumentException(option + " needs a value");
        }
        return rest.next();
    }

    private void setSize(String size) {
        if (!size.matches("[1-9]\\d{2,3}x[1-9]\\d{2,3}")) {
            throw new IllegalArgumentException("--size needs WIDTHxHEIGHT, each from 100 to 9999 pixels");
        }
        String[] pieces = size.split("x");
        screenWidth = Integer.parseInt(pieces[0]);
        screenHeight = Integer.parseInt(pieces[1]);
    }

    private void setServer(String address) {
        String[] pieces = address.split(":");
        if (!address.matches("[\\w.-]+:\\d{1,5}") || Integer.parseInt(pieces[1]) > 0xffff) {
            throw new IllegalArgumentException("--server needs HOST:PORT");
        }
        serverHost = pieces[0];
        serverPort = Integer.parseInt(pieces[1]);
    }
}
