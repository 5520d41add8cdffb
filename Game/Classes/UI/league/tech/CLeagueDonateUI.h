#pragma once

#include "unbuilt/UnbuiltDialog.h"

/// Donates to the league's technology.
class CLeagueDonateUI : public UnbuiltDialog<CLeagueDonateUI> {};
