#pragma once

#include "config/enums/AttributeNumber.h"

#include <array>
#include <cstdint>

/// What the operation that sent the player to buy resources needs of one resource.
struct ResourceNeed {
    int32_t attribute = 0;
    /// 0: nothing recorded.
    int64_t amount = 0;
};

/// The needs by attribute number. A dialog that lacks a resource records its need before it opens the resource
/// purchase, and sets food, wood and iron back to 0 when it is destroyed.
inline std::array<ResourceNeed, 10> stu_Resource_Type{};

inline void recordResourceNeed(AttributeNumber attribute, int64_t amount)
{
    const auto index = static_cast<size_t>(attribute);
    if (index < stu_Resource_Type.size())
        stu_Resource_Type[index] = {static_cast<int32_t>(attribute), amount};
}

inline void clearResourceNeeds()
{
    for (AttributeNumber attribute : {AttributeNumber::Food, AttributeNumber::Wood, AttributeNumber::Iron})
        recordResourceNeed(attribute, 0);
}

inline int64_t recordedResourceNeed(AttributeNumber attribute)
{
    const auto index = static_cast<size_t>(attribute);
    return index < stu_Resource_Type.size() ? stu_Resource_Type[index].amount : 0;
}
