package sandbox;

import java.nio.file.Files;
import java.nio.file.Path;
import java.util.concurrent.Executor;
import java.util.concurrent.Executors;
import javax.xml.parsers.DocumentBuilderFactory;
import org.w3c.dom.Element;
import org.w3c.dom.NodeList;

/** What the host's static classes share: the options, the accounts and the thread on which the host answers. */
public final class Host {
    private static final Executor ANSWERS = Executors.newSingleThreadExecutor(Host::newThread);

    private static Options options;
    private static Accounts accounts;

    private Host() {}

    /** Fails when the account file is there and cannot be read. */
    static void start(Options chosen) throws java.io.IOException {
        options = chosen;
        accounts = new Accounts(chosen.dataDir.resolve("host.properties"));
    }

    public static Options options() {
        return options;
    }

    public static Accounts accounts() {
        return accounts;
    }

    /** A zip archive whose files go before the shipped assets, if it exists. */
    public static Path expansionFile() {
        return options.dataDir.resolve("main.obb");
    }

    /** Runs on the host's thread, in the order of the calls. */
    public static void later(Runnable answer) {
        ANSWERS.execute(answer);
    }

    /** Runs work that may block, on a thread that does not keep the program alive. */
    public static void inBackground(Runnable work) {
        newThread(work).start();
    }

    /**
     * One of the operator's settings, from the first content folder that holds the settings file; null when none
     * names it.
     */
    public static String setting(String name) {
        for (String root : options.assetRoots) {
            Path file = Path.of(root, "resource", "local", "settings.xml");
            if (!Files.isRegularFile(file)) {
                continue;
            }
            try {
                DocumentBuilderFactory factory = DocumentBuilderFactory.newInstance();
                factory.setFeature("http://apache.org/xml/features/disallow-doctype-decl", true);
                NodeList entries = factory.newDocumentBuilder().parse(file.toFile()).getElementsByTagName("Setting");
                for (int i = 0; i < entries.getLength(); ++i) {
                    Element entry = (Element) entries.item(i);
                    if (entry.getAttribute("name").equals(name)) {
                        return entry.getAttribute("value");
                    }
                }
            } catch (Exception error) {
                note("cannot read " + file + ": " + error.getMessage());
            }
            return null;
        }
        return null;
    }

    public static void note(String text) {
        System.out.println("host: " + text);
    }

    private static Thread newThread(Runnable work) {
        Thread thread = new Thread(work, "host");
        thread.setDaemon(true);
        return thread;
    }
}
