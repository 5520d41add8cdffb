package com;

import com.jov.sdk.payment.JOVGameItem;
import com.jov.sdk.payment.JOVGameItemPurchase;
import java.net.URI;
import java.net.http.HttpClient;
import java.net.http.HttpRequest;
import java.net.http.HttpResponse;
import java.time.Duration;
import java.util.List;
import java.util.UUID;
import sandbox.Host;

/**
 * A store in which every purchase of a listed product succeeds and costs nothing. The products are those that the
 * sandbox's gift packs are sold through; a paid purchase is told to the game server, as a real store's server does.
 */
public final class ProductHelper {
    private static final int PAID = 0;
    private static final int UNKNOWN_PRODUCT = 1;
    /** Where the store tells the game server of a paid purchase: one of the operator's service addresses. */
    private static final String NOTICE_SETTING = "store_notice_url";
    /** The secret of this run, which the sandbox server checks on every notice. */
    private static final String SECRET_VARIABLE = "SANDBOX_STORE_SECRET";

    public static final List<JOVGameItem> PRODUCTS = List.of(
            product(1001, "Founder's Pack", 500, 100, "4.99"),
            product(1002, "Founder's Chest", 1200, 240, "9.99"),
            product(1003, "War Chest", 1200, 240, "19.99"),
            product(1004, "Monthly Tribute", 300, 60, "4.99"));

    private ProductHelper() {}

    public static void requestProducts() {
        Host.later(() -> jniCallback.onProductLst(PRODUCTS));
    }

    public static void requestBuyProduct(long productId, String payload) {
        boolean listed = PRODUCTS.stream().anyMatch(product -> product.getId() == productId);
        if (listed) {
            Host.inBackground(() -> tellServer(productId));
        }
        Host.later(() -> jniCallback.onBuyProduct(listed ? PAID : UNKNOWN_PRODUCT, productId));
    }

    private static void tellServer(long productId) {
        String account = Host.accounts().currentId();
        String notice = Host.setting(NOTICE_SETTING);
        String secret = System.getenv(SECRET_VARIABLE);
        if (account == null || notice == null || notice.isEmpty()) {
            return;
        }
        // In the body, so that the secret stands in no address that a log might keep. The purchase's own number lets
        // the server deliver it once, however often it is told.
        String form = "account=" + account + "&product=" + productId + "&purchase=" + UUID.randomUUID() + "&secret="
                + (secret == null ? "" : secret);
        try {
            HttpClient.newBuilder().connectTimeout(Duration.ofSeconds(3)).build()
                    .send(HttpRequest.newBuilder(URI.create(notice))
                                    .header("Content-Type", "application/x-www-form-urlencoded")
                                    .POST(HttpRequest.BodyPublishers.ofString(form)).build(),
                            HttpResponse.BodyHandlers.discarding());
        } catch (java.io.IOException | IllegalArgumentException error) {
            Host.note("the store could not tell the server of a purchase: " + error.getMessage());
        } catch (InterruptedException error) {
            Thread.currentThread().interrupt();
        }
    }

    private static JOVGameItem product(int id, String title, int gold, int bonusGold, String price) {
        return new JOVGameItem(id, title, gold, bonusGold, 0, 0, false, new JOVGameItemPurchase(price, "USD"));
    }
}
