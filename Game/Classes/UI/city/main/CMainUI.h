#pragma once

#include "unbuilt/UnbuiltDialog.h"

/// The main screen: resource bar, queues, buttons and chat strip, over the city or the world map.
class CMainUI : public UnbuiltDialog<CMainUI> {};
