package sandbox;

import java.io.ByteArrayInputStream;
import java.io.ByteArrayOutputStream;
import java.io.IOException;
import java.nio.ByteBuffer;
import java.nio.channels.FileChannel;
import java.nio.file.FileAlreadyExistsException;
import java.nio.file.Files;
import java.nio.file.NoSuchFileException;
import java.nio.file.Path;
import java.nio.file.StandardCopyOption;
import java.nio.file.StandardOpenOption;
import java.nio.file.attribute.PosixFilePermissions;
import java.security.SecureRandom;
import java.util.HexFormat;
import java.util.Properties;
import java.util.UUID;
import java.util.concurrent.ThreadLocalRandom;

/**
 * The device's guest account and the accounts that are bound to names, kept in a file between runs, with the access
 * key of each account, which the game server binds the account to at its first login. Only the owner may read the
 * file. A damaged file is kept aside under a name that no file kept before has, never overwritten, so that the
 * accounts it names can still be found; a file that the disk cannot give stops the start with the cause, and is
 * left as it is.
 */
public final class Accounts {
    /** The calls through which the file reaches the disk. Tests put calls in their place that fail as a disk would. */
    interface Disk {
        byte[] read(Path file) throws IOException;

        /** Writes a new file, only its owner's to read, and brings its bytes to the disk. */
        void writeNew(Path file, byte[] bytes) throws IOException;

        /** Gives `from` the name `to` in one step, over a file of that name when `replace`. */
        void move(Path from, Path to, boolean replace) throws IOException;

        /** Brings the names of a folder to the disk. */
        void syncFolder(Path folder) throws IOException;
    }

    static final Disk SYSTEM = new Disk() {
        @Override
        public byte[] read(Path file) throws IOException {
            return Files.readAllBytes(file);
        }

        @Override
        public void writeNew(Path file, byte[] bytes) throws IOException {
            try (FileChannel channel = FileChannel.open(file, StandardOpenOption.WRITE, StandardOpenOption.CREATE,
                    StandardOpenOption.TRUNCATE_EXISTING)) {
                ownerOnly(file);
                ByteBuffer buffer = ByteBuffer.wrap(bytes);
                while (buffer.hasRemaining()) {
                    channel.write(buffer);
                }
                channel.force(true);
            }
        }

        @Override
        public void move(Path from, Path to, boolean replace) throws IOException {
            if (replace) {
                Files.move(from, to, StandardCopyOption.REPLACE_EXISTING, StandardCopyOption.ATOMIC_MOVE);
            } else {
                Files.move(from, to);
            }
        }

        @Override
        public void syncFolder(Path folder) throws IOException {
            try (FileChannel channel = FileChannel.open(folder, StandardOpenOption.READ)) {
                channel.force(true);
            }
        }
    };

    /** At most this many damaged files are kept aside beside the account file. */
    private static final int MOST_ASIDE = 100_000;

    private static final String DEVICE = "device";
    private static final String GUEST = "guest";
    private static final String CURRENT = "current";
    private static final String BOUND_TO = "bound.";
    private static final String KEY_OF = "key.";
    private static final int KEY_BYTES = 32;
    private static final SecureRandom RANDOM = new SecureRandom();

    private final Path file;
    private final Disk disk;
    private final Properties values = new Properties();
    /** False while a damaged file that could not be moved aside stands where this one would be saved. */
    private boolean saving = true;
    /** Whether this run has said that the file cannot be saved: once is enough. */
    private boolean saidUnsaved;

    /** Fails, with the file left as it was, when the file is there and cannot be read. */
    Accounts(Path file) throws IOException {
        this(file, SYSTEM);
    }

    Accounts(Path file, Disk disk) throws IOException {
        this.file = file;
        this.disk = disk;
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
        return namesBoundTo(currentId()).stream().findFirst().orElse("");
    }

    /** The names that the account is bound to, in order. */
    java.util.List<String> namesBoundTo(String account) {
        return values.stringPropertyNames().stream()
                .filter(key -> key.startsWith(BOUND_TO) && values.getProperty(key).equals(account))
                .map(key -> key.substring(BOUND_TO.length()))
                .sorted()
                .toList();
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

    /**
     * Reads the file; says what is wrong with it, or null when it is whole or not there yet. A file that the disk
     * cannot give is no damaged one: what it holds may be whole, and it is left for a start that can read it.
     */
    private String load() throws IOException {
        byte[] bytes;
        try {
            bytes = disk.read(file);
        } catch (NoSuchFileException firstRun) {
            return null;
        } catch (IOException unreadable) {
            throw new IOException("cannot read the account file " + file + " (" + why(unreadable)
                    + "); it is left as it was, and nothing is saved over it", unreadable);
        }
        try {
            values.load(new ByteArrayInputStream(bytes));
        } catch (IllegalArgumentException | IOException damaged) {
            return "it cannot be read (" + damaged.getMessage() + ")";
        }
        if (!isAccountId(values.getProperty(GUEST))) {
            return "it names no guest account";
        }
        if (values.containsKey(CURRENT) && !isAccountId(values.getProperty(CURRENT))) {
            return "its current account is no account id";
        }
        return null;
    }

    /** Moves the damaged file to the first free name of the form "x.damaged", "x.damaged-2", ..., never over one. */
    private void keepAside(String damage) {
        IOException failure = null;
        for (int number = 1; number <= MOST_ASIDE; ++number) {
            Path aside = file.resolveSibling(file.getFileName() + ".damaged" + (number > 1 ? "-" + number : ""));
            try {
                if (Files.exists(aside, java.nio.file.LinkOption.NOFOLLOW_LINKS)) {
                    continue;
                }
                disk.move(file, aside, false);
                Host.note("the account file " + file + " is damaged: " + damage + "; it is kept as " + aside
                        + ", and a new guest account begins");
                return;
            } catch (FileAlreadyExistsException taken) {
                continue;
            } catch (IOException error) {
                failure = error;
                break;
            }
        }
        saving = false;
        Host.note("the account file " + file + " is damaged: " + damage + ", and it cannot be moved aside ("
                + (failure != null ? why(failure) : "every name is taken")
                + "); a guest account is used for this run and nothing is saved");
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
        // Replaced in one step, so that a run killed meanwhile leaves the old accounts or the new: the draft reaches
        // the disk before it takes the file's name, and the folder's names after, so that a failing disk or a power
        // cut never leaves the name on an empty file.
        Path draft = file.resolveSibling(file.getFileName() + ".new");
        try {
            ByteArrayOutputStream bytes = new ByteArrayOutputStream();
            values.store(bytes, null);
            disk.writeNew(draft, bytes.toByteArray());
            disk.move(draft, file, true);
        } catch (IOException error) {
            try {
                Files.deleteIfExists(draft);
            } catch (IOException ignored) {
                // The draft stays where the disk refuses even its removal; the file itself is as it was.
            }
            unsaved(why(error));
            return;
        }
        try {
            disk.syncFolder(file.toAbsolutePath().getParent());
        } catch (IOException error) {
            unsaved("its folder cannot be brought to the disk (" + why(error) + ")");
        }
    }

    /** What the system said, in the words of a line that names the file. */
    private static String why(IOException error) {
        if (error instanceof java.nio.file.AccessDeniedException) {
            return "permission is denied to it or its folder";
        }
        if (error instanceof java.nio.file.FileSystemException named && named.getReason() != null) {
            return named.getReason();
        }
        return error.getMessage();
    }

    private void unsaved(String why) {
        if (!saidUnsaved) {
            saidUnsaved = true;
            Host.note("cannot save " + file + ": " + why);
        }
    }
}
