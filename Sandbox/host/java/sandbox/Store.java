package sandbox;

import java.io.IOException;
import java.util.ArrayList;
import java.util.List;
import java.util.UUID;
import java.util.function.IntConsumer;
import java.util.regex.Matcher;
import java.util.regex.Pattern;

/**
 * The store's books and its talk with the game server. A purchase is charged, told to the server, and answered to the
 * game only once the server has answered: paid once the server has delivered and kept it (200); refused, with the
 * charge given back, when the server turns it down (any other 4xx but 408 and 429); told again while the server does
 * not answer, and given back when it has never heard of the purchase after every try; told again for as long as it
 * takes once the server has heard of it and not yet kept it (503, a failing disk), since the server then holds the
 * delivery and keeps it at its first save that works. So a player is thanked only for what the server committed, and
 * pays for nothing else.
 */
public final class Store {
    /** What the game hears. */
    public static final int PAID = 0;
    /** The server turned the purchase down; the charge was given back. */
    public static final int REFUSED = 1;
    /** The server did not answer any try; the charge was given back. */
    public static final int NOT_DELIVERED = 2;

    /** Tries while the server has not answered at all. */
    static final int TRIES_UNANSWERED = 4;
    /** The wait before the second try; each further one doubles, up to the longest. */
    static final int FIRST_WAIT_MILLIS = 1_000;
    static final int LONGEST_WAIT_MILLIS = 30_000;

    private static final Pattern REFUSED_BECAUSE = Pattern.compile("\"refused\"\\s*:\\s*\"([^\"\\\\]{0,64})\"");

    /** The server's answer to a notice: its status and body. */
    public record Answer(int status, String body) {}

    /** Tells the server of a purchase, the notice as a form body; an IOException when nothing answered. */
    public interface Teller {
        Answer tell(String form) throws IOException;
    }

    /** One purchase of the books. */
    public static final class Entry {
        public final String purchase;
        public final String account;
        public final long product;
        private boolean givenBack;
        private String refused = "";
        private int tellings;

        Entry(String purchase, String account, long product) {
            this.purchase = purchase;
            this.account = account;
            this.product = product;
        }

        public synchronized boolean givenBack() {
            return givenBack;
        }

        /** The server's reason, when it refused. */
        public synchronized String refused() {
            return refused;
        }

        public synchronized int tellings() {
            return tellings;
        }
    }

    private final Teller teller;
    private final IntConsumer pause;
    private final List<Entry> ledger = new ArrayList<>();

    /** `pause` waits the milliseconds it is given, between two tries. */
    public Store(Teller teller, IntConsumer pause) {
        this.teller = teller;
        this.pause = pause;
    }

    /**
     * Charges the account for the product and tells the server, on the calling thread, which it holds for as long as
     * the server takes to keep a purchase it has heard of; returns what the game is to hear.
     */
    public int buy(String account, long product, String secret) {
        Entry entry = new Entry(UUID.randomUUID().toString(), account, product);
        synchronized (ledger) {
            ledger.add(entry);
        }
        Host.note("the store charged account " + account + " for product " + product + " (purchase " + entry.purchase
                + ")");
        // In the body, so that the secret stands in no address that a log might keep. The purchase's own number lets
        // the server deliver it once, however often it is told.
        String form = "account=" + account + "&product=" + product + "&purchase=" + entry.purchase + "&secret="
                + (secret == null ? "" : secret);
        int wait = FIRST_WAIT_MILLIS;
        int unanswered = 0;
        boolean heard = false;
        while (true) {
            synchronized (entry) {
                ++entry.tellings;
            }
            Answer answer;
            try {
                answer = teller.tell(form);
            } catch (IOException | IllegalArgumentException error) {
                answer = null;
                Host.note("the store could not tell the server of a purchase: " + error.getMessage());
            }
            if (answer != null && answer.status() == 200) {
                return PAID;
            }
            if (answer != null && isRefusal(answer.status())) {
                Matcher why = REFUSED_BECAUSE.matcher(answer.body());
                giveBack(entry, why.find() ? why.group(1) : "status " + answer.status());
                return REFUSED;
            }
            heard |= answer != null;
            if (!heard && ++unanswered >= TRIES_UNANSWERED) {
                giveBack(entry, "");
                return NOT_DELIVERED;
            }
            pause.accept(wait);
            wait = Math.min(wait * 2, LONGEST_WAIT_MILLIS);
        }
    }

    /** The books, oldest first. */
    public List<Entry> ledger() {
        synchronized (ledger) {
            return List.copyOf(ledger);
        }
    }

    /** The charges that stand: taken and not given back. */
    public int charged() {
        return (int) ledger().stream().filter(entry -> !entry.givenBack()).count();
    }

    private static boolean isRefusal(int status) {
        return status >= 400 && status < 500 && status != 408 && status != 429;
    }

    private static void giveBack(Entry entry, String refused) {
        synchronized (entry) {
            entry.givenBack = true;
            entry.refused = refused;
        }
        Host.note("the store gave back the charge of purchase " + entry.purchase + " of account " + entry.account
                + (refused.isEmpty() ? ", which the server did not keep" : ", which the server refused: " + refused));
    }
}
