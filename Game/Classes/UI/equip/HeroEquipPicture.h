#pragma once

#include "unbuilt/UnbuiltDialog.h"

/// Forges equipment from scrolls.
class HeroEquipPicture : public UnbuiltDialog<HeroEquipPicture> {};
