#pragma once

#include "unbuilt/UnbuiltDialog.h"

/// Makes an offering.
class CSacrificeUI : public UnbuiltDialog<CSacrificeUI> {};
