#pragma once

#include "unbuilt/UnbuiltDialog.h"

/// The overview of the city's army.
class MainCityFlagUI : public UnbuiltDialog<MainCityFlagUI> {};
