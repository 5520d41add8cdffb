#pragma once

/// The wishing pool.
class CWishPoolManager {
public:
    static CWishPoolManager* singleton();
};
