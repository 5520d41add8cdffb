#pragma once

#include "unbuilt/UnbuiltDialog.h"

/// The equipment store.
class HeroEquipStore : public UnbuiltDialog<HeroEquipStore> {};
