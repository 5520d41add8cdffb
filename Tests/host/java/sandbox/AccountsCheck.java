package sandbox;

import java.io.IOException;
import java.nio.file.AccessDeniedException;
import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.StandardOpenOption;
import java.util.TreeSet;

/**
 * One start of the host over its account file, on a disk that fails as the tests' fault layer makes one fail, for the
 * kept files' sweep of the game's tests.
 *
 * <p>usage: accounts_check FILE FAULTS save N | read
 *
 * <p>FAULTS holds the fault layer's bits. "save N" binds the name "nN" to the current account, as a player who names
 * his account does; "read" prints "read" and the numbers of the names bound in the file, or "read failed" when the
 * start stops. What the host says goes to the output as it does in a game.
 */
public final class AccountsCheck {
    private static final int FULL_DISK = 1 << 0;
    private static final int WRITE_ERROR = 1 << 1;
    private static final int SYNC_ERROR = 1 << 2;
    private static final int READ_ONLY_FOLDER = 1 << 4;
    private static final int READ_ONLY_FILES = 1 << 5;
    private static final int NO_PERMISSION = 1 << 6;
    private static final int READ_ERROR = 1 << 7;

    private AccountsCheck() {}

    /** The system's disk, failing as the faults say: a full disk makes a new file and takes none of its bytes. */
    private static Accounts.Disk failing(int faults) {
        return new Accounts.Disk() {
            private boolean has(int fault) {
                return (faults & fault) != 0;
            }

            @Override
            public byte[] read(Path file) throws IOException {
                if (has(NO_PERMISSION)) {
                    throw new AccessDeniedException(file.toString());
                }
                if (has(READ_ERROR) && Files.exists(file)) {
                    throw new IOException("Input/output error");
                }
                return Accounts.SYSTEM.read(file);
            }

            @Override
            public void writeNew(Path file, byte[] bytes) throws IOException {
                if (has(NO_PERMISSION) || (has(READ_ONLY_FOLDER | READ_ONLY_FILES) && !Files.exists(file))) {
                    throw new AccessDeniedException(file.toString());
                }
                if (has(FULL_DISK | WRITE_ERROR)) {
                    Files.write(file, new byte[0], StandardOpenOption.CREATE, StandardOpenOption.TRUNCATE_EXISTING);
                    throw new IOException(has(FULL_DISK) ? "No space left on device" : "Input/output error");
                }
                Accounts.SYSTEM.writeNew(file, bytes);
                if (has(SYNC_ERROR)) {
                    throw new IOException("Input/output error");
                }
            }

            @Override
            public void move(Path from, Path to, boolean replace) throws IOException {
                if (has(NO_PERMISSION | READ_ONLY_FOLDER)) {
                    throw new AccessDeniedException(from.toString());
                }
                Accounts.SYSTEM.move(from, to, replace);
            }

            @Override
            public void syncFolder(Path folder) throws IOException {
                if (has(SYNC_ERROR)) {
                    throw new IOException("Input/output error");
                }
                Accounts.SYSTEM.syncFolder(folder);
            }
        };
    }

    public static void main(String[] arguments) {
        Path file = Path.of(arguments[0]);
        int faults = Integer.parseInt(arguments[1]);
        Accounts accounts;
        try {
            accounts = new Accounts(file, failing(faults));
        } catch (IOException unreadable) {
            Host.note(unreadable.getMessage());
            System.out.println("read failed");
            return;
        }
        if (arguments[2].equals("save")) {
            accounts.bind("n" + arguments[3]);
            return;
        }
        TreeSet<Long> bound = new TreeSet<>();
        String current = accounts.currentId();
        for (String name : accounts.namesBoundTo(current)) {
            if (name.matches("n[0-9]+")) {
                bound.add(Long.parseLong(name.substring(1)));
            }
        }
        StringBuilder line = new StringBuilder("read");
        bound.forEach(number -> line.append(' ').append(number));
        System.out.println(line);
    }
}
