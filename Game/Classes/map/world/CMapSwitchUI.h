#pragma once

#include "unbuilt/UnbuiltDialog.h"

/// The world map's own controls, beside the main screen.
class CMapSwitchUI : public UnbuiltDialog<CMapSwitchUI> {
public:
    void setUIVisible(bool visible);
};
