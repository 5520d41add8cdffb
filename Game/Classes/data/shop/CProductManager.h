#pragma once

/// The products that are bought through the host.
class CProductManager {
public:
    static CProductManager* singleton();

    void init();
    void setPopGiftPackEnabled(bool enabled);
    void setFirstPopGiftPack(int category);
};
