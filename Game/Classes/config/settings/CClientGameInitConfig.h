#pragma once

#include "config/Table.h"

/// What the application must know of the screen before anything else loads.
class CClientGameInitConfig : public Table<CClientGameInitConfig> {
public:
    CClientGameInitConfig() { init(); }

    /// A screen whose width divided by its height reaches this is a pad's.
    float padRatio = 0.75F;

private:
    void init();
};
