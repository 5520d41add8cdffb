#pragma once

#include "unbuilt/UnbuiltDialog.h"

/// Blocks the screen while the game waits for the server.
class CLoadingUI : public UnbuiltDialog<CLoadingUI> {};
