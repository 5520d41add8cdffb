package sandbox;

import java.io.IOException;
import java.io.InputStream;
import java.io.OutputStream;
import java.nio.file.Files;
import java.nio.file.NoSuchFileException;
import java.nio.file.Path;
import java.nio.file.StandardCopyOption;
import java.nio.file.attribute.PosixFilePermissions;
import java.security.SecureRandom;
import java.util.HexFormat;
import java.util.Properties;
import java.util.UUID;
import java.util.concurrent.ThreadLocalRandom;

/**
 * The device's guest account and the accounts that are bound to names, kept in a file between runs, with the access
 * key of each account, which the game server binds the account to at its first login. Only the owner may read the
 * file. A file that cannot be read is kept aside, never overwritten, so that the accounts it names can still be found.
 */
public final class Accounts {
    private static final String DEVICE = "device";
    private static final String GUEST = "guest";
    private static final String CURRENT = "current";
    private static final String BOUND_TO = "bound.";
    private static final String KEY_OF = "key.";
    private static final int KEY_BYTES = 32;
    private static final SecureRandom RANDOM = new SecureRandom();

    private final Path file;
    private final Properties values = new Properties();
    /** False while a damaged file that could not be moved aside stands where this one would be saved. */
    private boolean saving = true;

    Accounts(Path file) {
        this.file = file;
        String damage = load();
        if (damage != null) {
            values.clear();
            keepAside(damage);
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

    /** The current account's access key: made at its first login, then the same at every login. Never logged. */
    public String accessKey() {
        String entry = KEY_OF + currentId();
        String key = values.getProperty(entry);
        if (key == null || !key.matches("[0-9a-f]{" + KEY_BYTES * 2 + "}")) {
            byte[] bytes = new byte[KEY_BYTES];
            RANDOM.nextBytes(bytes);
            key = HexFormat.of().formatHex(bytes);
            store(entry, key);
        }
        return key;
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

    /** Reads the file; says what is wrong with it, or null when it is whole or not there yet. */
    private String load() {
        try (InputStream in = Files.newInputStream(file)) {
            values.load(in);
        } catch (NoSuchFileException firstRun) {
            return null;
        } catch (IOException | IllegalArgumentException unreadable) {
            return "it cannot be read (" + unreadable.getMessage() + ")";
        }
        if (!isAccountId(values.getProperty(GUEST))) {
            return "it names no guest account";
        }
        if (values.containsKey(CURRENT) && !isAccountId(values.getProperty(CURRENT))) {
            return "its current account is no account id";
        }
        return null;
    }

    private void keepAside(String damage) {
        Path aside = file.resolveSibling(file.getFileName() + ".damaged");
        try {
            Files.move(file, aside, StandardCopyOption.REPLACE_EXISTING);
            Host.note("the account file " + file + " is damaged: " + damage + "; it is kept as " + aside
                    + ", and a new guest account begins");
        } catch (IOException error) {
            saving = false;
            Host.note("the account file " + file + " is damaged: " + damage + ", and it cannot be moved aside ("
                    + error.getMessage() + "); a guest account is used for this run and nothing is saved");
        }
    }

    private static boolean isAccountId(String text) {
        return text != null && text.matches("[1-9][0-9]{0,17}");
    }

    private static String newAccountId() {
        return Integer.toString(ThreadLocalRandom.current().nextInt(100_000_000, 1_000_000_000));
    }

    /** The keys in the file open their accounts. */
    private static void ownerOnly(Path path) throws IOException {
        try {
            Files.setPosixFilePermissions(path, PosixFilePermissions.fromString("rw-------"));
        } catch (UnsupportedOperationException notPosix) {
            // A file system without such permissions keeps the file as its folder does.
        }
    }

    private void store(String key, String value) {
        values.setProperty(key, value);
        if (!saving) {
            return;
        }
        // Replaced in one step, so that a run killed meanwhile leaves the old accounts or the new.
        Path draft = file.resolveSibling(file.getFileName() + ".new");
        try {
            try (OutputStream out = Files.newOutputStream(draft)) {
                ownerOnly(draft);
                values.store(out, null);
            }
            Files.move(draft, file, StandardCopyOption.REPLACE_EXISTING, StandardCopyOption.ATOMIC_MOVE);
        } catch (IOException error) {
            Host.note("cannot save " + file + ": " + error.getMessage());
        }
    }
}
