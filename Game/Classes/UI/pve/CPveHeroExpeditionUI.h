#pragma once

#include "unbuilt/UnbuiltDialog.h"

/// Choosing the heroes who attack a campaign stage.
class CPveHeroExpeditionUI : public UnbuiltDialog<CPveHeroExpeditionUI> {};
