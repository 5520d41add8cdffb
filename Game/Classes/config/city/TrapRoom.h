#pragma once

#include <cstdint>

/// The room that the wall has left for new traps: its capacity less the traps held and those of the production that
/// runs or waits to be collected, never below 0. The trap dialogs offer no more, and the server builds no more, so
/// that the traps held never pass the capacity once the production is in.
int trapRoomLeft(int capacity, int64_t held, int inProduction);
