#pragma once

/// Told by the network client, once for each connection that drops.
class INetEvent {
public:
    virtual ~INetEvent() = default;
    virtual void onConnectClose() = 0;
};
