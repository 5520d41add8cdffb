#pragma once

#include "unbuilt/UnbuiltDialog.h"

/// Renames the lord.
class ChangeRoleNameUI : public UnbuiltDialog<ChangeRoleNameUI> {};
