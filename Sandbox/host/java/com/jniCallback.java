package com;

import com.jov.sdk.payment.JOVGameItem;
import java.util.List;

/** The game's entry points for the host's results. Despite their names, the "Error" ones report success as 0. */
public final class jniCallback {
    private jniCallback() {}

    public static native void getDeviceInfo(String model, String system, String country);

    public static native void checkApkExist();

    public static native void LoginGame(
            String accountId, String accessKey, boolean bound, int loginType, String accountName);

    public static native void AutoLoginError(int code);

    public static native void onSwitchLoginError(int code);

    public static native void onSwitchFaceBookError(int code);

    /** Only from inside {@link AccountHelper#getGoogleEmails}. */
    public static native void GoogleEmailInfo(String[] addresses);

    public static native void GoogleBindError(int code);

    public static native void WeChatBindError(int code);

    public static native void onFaceBookBindError(int code);

    public static native void onGameConfig(String serverList, long time);

    public static native void onProductLst(List<JOVGameItem> products);

    public static native void onBuyProduct(int result, long productId);
}
