#pragma once

#include "unbuilt/UnbuiltDialog.h"

/// The settings.
class CSetingUI : public UnbuiltDialog<CSetingUI> {};
