#pragma once

#include "unbuilt/UnbuiltDialog.h"

/// Heals wounded troops.
class CFariyReliveUI : public UnbuiltDialog<CFariyReliveUI> {};
