#pragma once

#include "unbuilt/UnbuiltDialog.h"

/// The list of the city's boosts.
class CCityPlusUI : public UnbuiltDialog<CCityPlusUI> {};
