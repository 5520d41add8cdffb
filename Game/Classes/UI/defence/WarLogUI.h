#pragma once

#include "unbuilt/UnbuiltDialog.h"

/// The league's war log.
class WarLogUI : public UnbuiltDialog<WarLogUI> {};
