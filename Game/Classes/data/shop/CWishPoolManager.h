#pragma once

/// The wishing pool.
class CWishPoolManager {
public:
    static CWishPoolManager* singleton();

    /// Whether a wish may be made for free now.
    bool isHaveFreeTimesWish() const;
};
