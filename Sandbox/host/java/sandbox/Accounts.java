package sandbox;

import java.io.IOException;
import java.io.InputStream;
import java.io.OutputStream;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.Properties;
import java.util.UUID;
import java.util.concurrent.ThreadLocalRandom;

/** The device's guest account and the accounts that are bound to names, kept in a file between runs. */
public final class Accounts {
    private static final String DEVICE = "device";
    private static final String GUEST = "guest";
    private static final String CURRENT = "current";
    private static final String BOUND_TO = "bound.";

    private final Path file;
    private final Properties values = new Properties();

    Accounts(Path file) {
        this.file = file;
        try (InputStream in = Files.newInputStream(file)) {
            values.load(in);
        } catch (IOException | IllegalArgumentException firstRunOrDamaged) {
            values.clear();
        }
        values.putIfAbsent(DEVICE, UUID.randomUUID().toString());
        values.putIfAbsent(GUEST, newAccountId());
        store(CURRENT, values.getProperty(CURRENT, values.getProperty(GUEST)));
    }

    public String deviceId() {
        return values.getProperty(DEVICE);
    }

    public String currentId() {
        return values.getProperty(CURRENT);
    }

    /** A name that the current account is bound to, or the empty text. */
    public String boundName() {
        return values.stringPropertyNames().stream()
                .filter(key -> key.startsWith(BOUND_TO) && values.getProperty(key).equals(currentId()))
                .map(key -> key.substring(BOUND_TO.length()))
                .sorted()
                .findFirst()
                .orElse("");
    }

    /** False if the name belongs to another account. */
    public boolean bind(String name) {
        boolean free = values.getProperty(BOUND_TO + name, currentId()).equals(currentId());
        if (free) {
            store(BOUND_TO + name, currentId());
        }
        return free;
    }

    public void switchToGuest() {
        store(CURRENT, values.getProperty(GUEST));
    }

    /** A name that is not bound yet gets a new account. */
    public void switchTo(String name) {
        values.putIfAbsent(BOUND_TO + name, newAccountId());
        store(CURRENT, values.getProperty(BOUND_TO + name));
    }

    private static String newAccountId() {
        return Integer.toString(ThreadLocalRandom.current().nextInt(100_000_000, 1_000_000_000));
    }

    private void store(String key, String value) {
        values.setProperty(key, value);
        try (OutputStream out = Files.newOutputStream(file)) {
            values.store(out, null);
        } catch (IOException error) {
            Host.note("cannot save " + file + ": " + error.getMessage());
        }
    }
}
