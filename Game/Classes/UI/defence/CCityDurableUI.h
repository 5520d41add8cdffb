#pragma once

#include "unbuilt/UnbuiltDialog.h"

/// The city's durability and fire.
class CCityDurableUI : public UnbuiltDialog<CCityDurableUI> {};
