#pragma once

#include "unbuilt/UnbuiltDialog.h"

/// The equipment store.
class HeroEquipStore : public UnbuiltDialog<HeroEquipStore> {
public:
    /// Redraws the store after a piece changed.
    void updateData(int keyId);
    /// Redraws the store's material view after materials were composed.
    void updateMaterialData();
};
