#pragma once

#include "config/enums/AttributeNumber.h"

#include <cstdint>

/// Hears of changes to the main player; see CUserManager.
class IUserListener {
public:
    virtual ~IUserListener() = default;

    /// Also called, with the number that stands for all attributes, when the full record has arrived.
    virtual void onMainPlayerAttrChange(AttributeNumber) {}
    virtual void onMainPlayerAttrChange(AttributeNumber, int64_t /*oldValue*/, int64_t /*newValue*/) {}
    virtual void onMainPlayerDetail() {}
    virtual void onMainPlayerExtraAttr(ExtraAttributeNumber) {}
    virtual void onMainPlayerNameChange() {}
};
