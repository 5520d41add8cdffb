#pragma once

/// The daily sign-in.
class CDailySignManager {
public:
    static CDailySignManager* singleton();
};
