#pragma once

#include "unbuilt/UnbuiltDialog.h"

/// The city scene.
class CMainCityUI : public UnbuiltDialog<CMainCityUI> {};
