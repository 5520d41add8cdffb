package check;

import com.ProductHelper;
import com.jniCallback;
import com.jov.sdk.payment.JOVGameItem;
import com.jov.sdk.payment.JOVGameItemPurchase;
import java.util.Arrays;
import java.util.Collections;
import java.util.List;
import java.util.function.Predicate;
import sandbox.Host;
import sandbox.Launcher;
import sandbox.Options;
import sandbox.Store;

/** Runs the sandbox host with one of the checks below, named by HOST_CHECK, on a second thread. */
public final class HostCheck {
    private static final long PATIENCE_MILLIS = 60_000;

    private HostCheck() {}

    public static void main(String[] arguments) {
        System.exit(Launcher.run(new Options(arguments), () -> {
            System.loadLibrary("probe");
            Probe.startWatching();
            Host.inBackground(HostCheck::runCheck);
        }));
    }

    private static void runCheck() {
        try {
            await("state", "3"::equals);
            expect("the screens", Probe.ask("screens"), "logo login ");
            switch (System.getenv("HOST_CHECK")) {
                case "CrossesTheBridgeBothWays" -> crossTheBridge();
                case "ChargesOnlyForWhatTheServerKept" -> buyTheFoundersPackTwice();
                case "CrashLeavesMinidump" -> Probe.ask("crash");
                // A tablet's shape: the game keeps its width and takes the screen's height.
                case "LaysOutForTheScreenAsked" -> expect("the screen", Probe.ask("screen"), "768x1024 768x1024");
                default -> expect("the account", Probe.ask("account"), Host.accounts().currentId() + " ");
            }
            expect("the translation service", Probe.ask("translation"), Host.options().webAddress + "/translate");
            expect("missing host methods", Probe.ask("missing methods"), "");
            System.out.println("check passed");
            Probe.ask("exit");
        } catch (RuntimeException | Error failure) {
            failure.printStackTrace();
            Runtime.getRuntime().halt(1);
        }
    }

    private static void crossTheBridge() {
        String before = Probe.ask("device") + Probe.ask("account") + Probe.ask("products") + Probe.ask("state");
        jniCallback.getDeviceInfo("model", null, "");
        jniCallback.checkApkExist();
        expect("what the two calls that bring nothing changed",
                Probe.ask("device") + Probe.ask("account") + Probe.ask("products") + Probe.ask("state"), before);
        checkTextsAndArrays();
        checkProducts();
        checkResultCodes();
        checkLoginResults();
    }

    private static void checkTextsAndArrays() {
        expect("the mail list", Probe.ask("mails"), "player@example.com;second@example.com;");
        expect("the clipboard", Probe.ask("clipboard round trip"), "Zoë 🏰");
        expect("the device", Probe.ask("device"),
                Host.accounts().deviceId() + " SandboxonLinux" + System.getProperty("os.arch"));
        Probe.ask("open input box");
        await("input", "0 Zoë 🏰"::equals);
    }

    private static void checkProducts() {
        var full = new JOVGameItem(7, "Chest 🎁", 500, 50, 2, 3, true, new JOVGameItemPurchase("4,99 €", "EUR"));
        var empty = new JOVGameItem(null, null, null, null, 0, 0, false, null);
        expect("the products", Probe.describeProducts(Arrays.asList(full, null, empty)),
                "7|Chest 🎁|500|50|2|3|1|4,99 €|EUR\n0||||0|0|0||\n");
        // Far more than one frame of local references holds.
        jniCallback.onProductLst(Collections.nCopies(200, full));
        await("products", "7|4,99 € "::equals);
        jniCallback.onProductLst(ProductHelper.PRODUCTS);
        await("products", "1001|4.99 1002|9.99 1003|19.99 1004|4.99 "::equals);
        jniCallback.onBuyProduct(0, (1L << 32) + 1);
        await("purchases", "0:1 "::equals);
    }

    /**
     * The founder's pack sells once a player: the store's first purchase is kept and paid, its second refused by the
     * server and its charge given back, and the game hears each so.
     */
    private static void buyTheFoundersPackTwice() {
        ProductHelper.requestBuyProduct(1001, "payload");
        await("purchases", "0:1001 "::equals);
        ProductHelper.requestBuyProduct(1001, "payload");
        await("purchases", "0:1001 1:1001 "::equals);
        List<Store.Entry> books = ProductHelper.store().ledger();
        expect("the store's books", books.size() + " " + books.get(0).givenBack() + " " + books.get(1).givenBack()
                + " " + books.get(1).refused() + " " + ProductHelper.store().charged(), "2 false true sold out 1");
    }

    private static void checkResultCodes() {
        record Case(Runnable report, String textId) {}
        for (Case next : List.of(
                new Case(() -> jniCallback.GoogleBindError(1), "msg_setting_account_repeat"),
                new Case(() -> jniCallback.onSwitchLoginError(1), "msg_setting_account_info_fail"),
                new Case(() -> jniCallback.WeChatBindError(3), "msg_setting_account_wechat_not"),
                new Case(() -> jniCallback.onSwitchFaceBookError(1), "msg_setting_account_info_fail"),
                new Case(() -> jniCallback.onFaceBookBindError(0), "msg_setting_account_binding_ok"))) {
            String text = Probe.ask("text " + next.textId);
            next.report.run();
            await("labels", labels -> labels.contains(text));
        }
    }

    private static void checkLoginResults() {
        // The host's own login and server list come after this restart.
        Host.accounts().switchTo("zoë@example.com");
        jniCallback.AutoLoginError(3);
        await("account", (Host.accounts().currentId() + " zoë@example.com")::equals);
        await("state", "3"::equals);
        Probe.ask("call every host method");
    }

    private static void expect(String what, String actual, String expected) {
        if (!actual.equals(expected)) {
            throw new AssertionError(what + ": expected '" + expected + "' but got '" + actual + "'");
        }
    }

    private static void await(String question, Predicate<String> accepted) {
        long deadline = System.currentTimeMillis() + PATIENCE_MILLIS;
        for (String answer = Probe.ask(question); !accepted.test(answer); answer = Probe.ask(question)) {
            if (System.currentTimeMillis() > deadline) {
                throw new AssertionError("gave up waiting; '" + question + "' is still '" + answer + "'");
            }
        }
    }
}
