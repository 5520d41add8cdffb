#pragma once

#include "unbuilt/UnbuiltDialog.h"

/// Chooses the lord's portrait.
class CRoleHeadSelect : public UnbuiltDialog<CRoleHeadSelect> {};
