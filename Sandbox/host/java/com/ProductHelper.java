package com;

import com.jov.sdk.payment.JOVGameItem;
import com.jov.sdk.payment.JOVGameItemPurchase;
import java.util.List;
import sandbox.Host;

/** A store in which every purchase of a listed product succeeds and costs nothing. */
public final class ProductHelper {
    private static final int PAID = 0;
    private static final int UNKNOWN_PRODUCT = 1;

    public static final List<JOVGameItem> PRODUCTS = List.of(
            product(1, "Pouch of gold", 100, 0, "$0.99"),
            product(2, "Bag of gold", 500, 50, "$4.99"),
            product(3, "Chest of gold", 1000, 150, "$9.99"),
            product(4, "Cart of gold", 2000, 400, "$19.99"),
            product(5, "Vault of gold", 5000, 1250, "$49.99"));

    private ProductHelper() {}

    public static void requestProducts() {
        Host.later(() -> jniCallback.onProductLst(PRODUCTS));
    }

    public static void requestBuyProduct(long productId, String payload) {
        boolean listed = PRODUCTS.stream().anyMatch(product -> product.getId() == productId);
        Host.later(() -> jniCallback.onBuyProduct(listed ? PAID : UNKNOWN_PRODUCT, productId));
    }

    private static JOVGameItem product(int id, String title, int gold, int bonusGold, String price) {
        return new JOVGameItem(id, title, gold, bonusGold, 0, 0, false, new JOVGameItemPurchase(price, "USD"));
    }
}
