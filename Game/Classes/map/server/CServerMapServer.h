#pragma once

#include "UI/framework/component/IBaseUIComponent.h"

/// The building of one server on the server map.
class CServerMapServer : public IBaseUIComponent {
public:
    static CServerMapServer* create(int server);
    /// 1 when the building could be filled for the server, 0 when it has no record or no place on the map.
    int refreshUI(int server);
};
