#pragma once

#include <string>

/// The call into the host's attribution service.
class CAfAppCall {
public:
    static void callSdkEvent(const std::string& key);
};
