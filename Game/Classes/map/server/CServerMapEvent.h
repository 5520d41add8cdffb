#pragma once

#include "UI/framework/component/IBaseUIComponent.h"

/// A decorative event building of the server map.
class CServerMapEvent : public IBaseUIComponent {
public:
    static CServerMapEvent* create(int eventId);
    /// 0, changing nothing, when the event has no row.
    int refreshUI(int eventId);
};
