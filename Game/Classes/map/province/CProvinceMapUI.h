#pragma once

#include "unbuilt/UnbuiltDialog.h"

/// The map of one province of the realm.
class CProvinceMapUI : public UnbuiltDialog<CProvinceMapUI> {};
