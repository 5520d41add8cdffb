#pragma once

/// The city's boosts.
class CCityPlusManager {
public:
    static CCityPlusManager* singleton();
};
