#pragma once

#include "unbuilt/UnbuiltDialog.h"

/// The league's technologies, to study and donate to.
class CLeagueTechUI : public UnbuiltDialog<CLeagueTechUI> {};
