#pragma once

#include "unbuilt/UnbuiltDialog.h"

/// The tutorial's picture and story overlay.
class CTutorialOverlay : public UnbuiltDialog<CTutorialOverlay> {};
