#pragma once

#include "UI/framework/menu/tModelPopMenuInfo.h"
#include "config/enums/MapEnums.h"

#include <vector>

/// The buttons of a ring menu in their order, with a short way to add the world map's operations.
class CPopMenuInfoVec : public std::vector<tModelPopMenuInfo> {
public:
    /// Title and icon come from the map table; an operation that it lacks adds nothing.
    void add(eMapOperation operation, tModelPopMenuInfo::TapAction onTap,
             tModelPopMenuInfo::CellModifier cellModifier = nullptr);
};
