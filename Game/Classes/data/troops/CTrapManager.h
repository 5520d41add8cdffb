#pragma once

/// The city's traps.
class CTrapManager {
public:
    static CTrapManager* singleton();
};
