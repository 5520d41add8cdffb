#include "base/Unbuilt.h"
#include "data/expedition/CLaunchExpedition.h"

CLaunchExpedition* CLaunchExpedition::singleton()
{
    UNBUILT();
    static CLaunchExpedition instance;
    return &instance;
}
