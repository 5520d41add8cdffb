package com;

import com.jov.sdk.payment.JOVGameItem;
import com.jov.sdk.payment.JOVGameItemPurchase;
import java.io.IOException;
import java.net.URI;
import java.net.http.HttpClient;
import java.net.http.HttpRequest;
import java.net.http.HttpResponse;
import java.time.Duration;
import java.util.List;
import sandbox.Host;
import sandbox.Store;

/**
 * A store in which every purchase of a listed product is paid and costs nothing. The products are those that the
 * sandbox's gift packs are sold through; a paid purchase is told to the game server, as a real store's server does,
 * and the game hears it paid only once the server has kept it, else refused with its charge given back ({@link
 * Store}).
 */
public final class ProductHelper {
    private static final int UNKNOWN_PRODUCT = 1;
    /** Where the store tells the game server of a paid purchase: one of the operator's service addresses. */
    private static final String NOTICE_SETTING = "store_notice_url";
    /** The secret of this run, which the sandbox server checks on every notice. */
    private static final String SECRET_VARIABLE = "SANDBOX_STORE_SECRET";

    private static Store store;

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
        String account = Host.accounts().currentId();
        if (!listed || account == null) {
            Host.later(() -> jniCallback.onBuyProduct(UNKNOWN_PRODUCT, productId));
            return;
        }
        // The game hears the result once the server has answered: a purchase is paid only once it is kept.
        Host.inBackground(() -> {
            int result = store().buy(account, productId, System.getenv(SECRET_VARIABLE));
            Host.later(() -> jniCallback.onBuyProduct(result, productId));
        });
    }

    /** The store's books, made at the first purchase. */
    public static synchronized Store store() {
        if (store == null) {
            store = new Store(ProductHelper::tellServer, ProductHelper::pause);
        }
        return store;
    }

    private static Store.Answer tellServer(String form) throws IOException {
        String notice = Host.setting(NOTICE_SETTING);
        if (notice == null || notice.isEmpty()) {
            throw new IOException("no " + NOTICE_SETTING + " is set");
        }
        try {
            HttpResponse<String> response = HttpClient.newBuilder().connectTimeout(Duration.ofSeconds(3)).build()
                    .send(HttpRequest.newBuilder(URI.create(notice))
                                    .timeout(Duration.ofSeconds(10))
                                    .header("Content-Type", "application/x-www-form-urlencoded")
                                    .POST(HttpRequest.BodyPublishers.ofString(form)).build(),
                            HttpResponse.BodyHandlers.ofString());
            return new Store.Answer(response.statusCode(), response.body());
        } catch (InterruptedException error) {
            Thread.currentThread().interrupt();
            throw new IOException("interrupted", error);
        }
    }

    private static void pause(int millis) {
        try {
            Thread.sleep(millis);
        } catch (InterruptedException error) {
            Thread.currentThread().interrupt();
        }
    }

    private static JOVGameItem product(int id, String title, int gold, int bonusGold, String price) {
        return new JOVGameItem(id, title, gold, bonusGold, 0, 0, false, new JOVGameItemPurchase(price, "USD"));
    }
}
