#pragma once

#include "unbuilt/UnbuiltDialog.h"

/// Recruits heroes by lot.
class HeroDrawUI : public UnbuiltDialog<HeroDrawUI> {};
