#pragma once

#include "data/Manager.h"

/// Suggests what the player could do next.
class CMainTips : public Manager<CMainTips> {
public:
    void refreshEvent();
};
