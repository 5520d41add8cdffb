#pragma once

#include "UI/framework/component/IBaseUIComponent.h"

/// The small spinner over one control that waits for the server.
class CLoadingCtrl : public IBaseUIComponent {
public:
    static CLoadingCtrl* create() { return createFromFile<CLoadingCtrl>("effect/e_ui_load.csb"); }
};
