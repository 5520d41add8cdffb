/*
 * Sends one event key to the host's `doEvent`, expecting no result.
 */
#include "app/analytics/CAfAppCall.h"

#include "Engine/platform/Host.h"

void CAfAppCall::callSdkEvent(const std::string& key)
{
    engine::callHost({"com/AfAppEvent", "doEvent", "(Ljava/lang/String;)V"}, {key});
}
