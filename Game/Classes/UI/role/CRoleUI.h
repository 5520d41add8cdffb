#pragma once

#include "unbuilt/UnbuiltDialog.h"

/// The player's own profile.
class CRoleUI : public UnbuiltDialog<CRoleUI> {};
