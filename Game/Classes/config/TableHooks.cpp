/*
 * Keeps one shared set of hooks, created on the first call.
 */
#include "config/TableHooks.h"

TableHooks& tableHooks()
{
    static TableHooks hooks;
    return hooks;
}
