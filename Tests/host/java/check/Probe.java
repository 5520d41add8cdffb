package check;

import com.jov.sdk.payment.JOVGameItem;
import java.util.List;

/** Looks into the running game from a thread of the host. Each call waits for the game's next frame. */
final class Probe {
    private Probe() {}

    /** Main thread only. From now on the screens shown and the calls to methods that the host lacks are recorded. */
    static native void startWatching();

    /** See the table in Probe.cpp. */
    static native String ask(String question);

    /** The products as the game reads them, one per line. */
    static native String describeProducts(List<JOVGameItem> products);
}
