#pragma once

#include "unbuilt/UnbuiltDialog.h"

/// The marches that are heading for the city.
class CWatchTowerUI : public UnbuiltDialog<CWatchTowerUI> {};
