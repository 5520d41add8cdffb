#pragma once

/// The city's durability.
class CCityDurableManager {
public:
    static CCityDurableManager* singleton();
};
