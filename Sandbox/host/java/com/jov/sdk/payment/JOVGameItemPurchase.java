package com.jov.sdk.payment;

/** A product's price. The components are named as the getters that the game looks up. */
public record JOVGameItemPurchase(String getFormattedPrice, String getCurrencyDisplay) {}
