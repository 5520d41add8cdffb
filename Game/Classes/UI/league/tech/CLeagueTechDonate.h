#pragma once

#include "unbuilt/UnbuiltDialog.h"

/// Donates to the technology being studied.
class CLeagueTechDonate : public UnbuiltDialog<CLeagueTechDonate> {};
