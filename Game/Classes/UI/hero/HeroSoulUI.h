#pragma once

#include "unbuilt/UnbuiltDialog.h"

/// One of a hero's soul slots.
class HeroSoulUI : public UnbuiltDialog<HeroSoulUI> {};
