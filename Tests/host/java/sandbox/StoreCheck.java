package sandbox;

import java.io.IOException;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.LinkedList;
import java.util.List;

/**
 * The host's store against a server that answers as told: each way the server can answer a notice, and what the game
 * hears and the books keep for it. Prints "check passed" when every case holds, else each case that failed.
 *
 * <p>usage: store_check
 */
public final class StoreCheck {
    private StoreCheck() {}

    /** A server whose answers are given in turn; null stands for one that does not answer. */
    private static Store.Teller answering(LinkedList<Store.Answer> answers, List<String> told) {
        return form -> {
            told.add(form);
            Store.Answer answer = answers.isEmpty() ? null : answers.poll();
            if (answer == null) {
                throw new IOException("Connection refused");
            }
            return answer;
        };
    }

    private record Case(String name, List<Store.Answer> answers, int result, boolean givenBack, String refused,
            int tellings) {}

    private static Store.Answer answer(int status, String body) {
        return new Store.Answer(status, body);
    }

    public static void main(String[] arguments) {
        Store.Answer kept = answer(200, "{\"result\":0}");
        Store.Answer notKept = answer(503, "{\"result\":1}");
        List<Store.Answer> never = new ArrayList<>();
        for (int n = 0; n < Store.TRIES_UNANSWERED; ++n) {
            never.add(null);
        }
        // A disk that fails for many minutes: the server holds the delivery all the while.
        List<Store.Answer> failingDisk = new ArrayList<>();
        for (int n = 0; n < 40; ++n) {
            failingDisk.add(notKept);
        }
        failingDisk.add(kept);
        List<Case> cases = List.of(
                new Case("kept at once", List.of(kept), Store.PAID, false, "", 1),
                new Case("sold out", List.of(answer(409, "{\"refused\":\"sold out\",\"result\":2}")), Store.REFUSED,
                        true, "sold out", 1),
                new Case("a forged notice", List.of(answer(403, "{\"refused\":\"without the secret\",\"result\":2}")),
                        Store.REFUSED, true, "without the secret", 1),
                new Case("kept once the disk heals", List.of(notKept, notKept, kept), Store.PAID, false, "", 3),
                new Case("the server comes back", Arrays.asList(null, kept), Store.PAID, false, "", 2),
                new Case("a server that is down", never, Store.NOT_DELIVERED, true, "", Store.TRIES_UNANSWERED),
                new Case("a disk that fails for long", failingDisk, Store.PAID, false, "", 41),
                new Case("heard, then down for a while", Arrays.asList(notKept, null, null, null, null, null, kept),
                        Store.PAID, false, "", 7),
                new Case("busy, then kept", List.of(answer(429, ""), kept), Store.PAID, false, "", 2));

        List<String> failures = new ArrayList<>();
        for (Case each : cases) {
            List<String> told = new ArrayList<>();
            List<Integer> waits = new ArrayList<>();
            Store store = new Store(answering(new LinkedList<>(each.answers()), told), waits::add);
            failures.addAll(run(each, store, told, waits));
        }
        if (failures.isEmpty()) {
            System.out.println("check passed");
        } else {
            failures.forEach(failure -> System.out.println("FAILED: " + failure));
            System.exit(1);
        }
    }

    private static List<String> run(Case each, Store store, List<String> told, List<Integer> waits) {
        List<String> failures = new ArrayList<>();
        int result = store.buy("1001", 1001, "secret-of-the-run");
        Store.Entry entry = store.ledger().get(0);
        if (result != each.result()) {
            failures.add(each.name() + ": the game heard " + result + ", not " + each.result());
        }
        if (entry.givenBack() != each.givenBack() || store.charged() != (each.givenBack() ? 0 : 1)) {
            failures.add(each.name() + ": the charge was " + (entry.givenBack() ? "" : "not ") + "given back");
        }
        if (!entry.refused().equals(each.refused())) {
            failures.add(each.name() + ": the books give the reason \"" + entry.refused() + "\"");
        }
        if (entry.tellings() != each.tellings() || told.size() != each.tellings()) {
            failures.add(each.name() + ": told " + told.size() + " times, not " + each.tellings());
        }
        if (told.stream().distinct().count() > 1) {
            failures.add(each.name() + ": each try named another purchase, which the server would deliver again");
        }
        if (!told.isEmpty() && !told.get(0).contains("&secret=secret-of-the-run")) {
            failures.add(each.name() + ": the notice carries no secret");
        }
        for (int n = 1; n < waits.size(); ++n) {
            if (waits.get(n) < waits.get(n - 1) || waits.get(n) > Store.LONGEST_WAIT_MILLIS) {
                failures.add(each.name() + ": the waits between tries were " + waits);
                break;
            }
        }
        return failures;
    }
}
