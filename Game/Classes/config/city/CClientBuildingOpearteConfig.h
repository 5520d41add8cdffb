#pragma once

#include "config/Table.h"
#include "config/enums/BuildingOpearteType.h"
#include "config/enums/BuildingState.h"
#include "config/text/TextInfo.h"

#include <map>
#include <string>

/// One button of a building's ring menu.
struct OpearteAction {
    BuildingOpearteType type = OPERATE_NONE;
    std::string tid;
    std::string icon_path;

    // Empty in the table: a menu fills them in its own copy.
    std::string costIcon;
    TextInfo firstText;
    TextInfo secondText;
    TextInfo costText;
};

/// The caption and icon of each building operation.
class CClientBuildingOpearteConfig : public Table<CClientBuildingOpearteConfig> {
public:
    CClientBuildingOpearteConfig() { init(); }

    const OpearteAction* getInfo(BuildingOpearteType operation) const { return findRow(m_actions, operation); }

private:
    void init();

    std::map<BuildingOpearteType, OpearteAction> m_actions;
};

/// The text id of the button that cancels a building's work or, when it is idle, removes it. Null for none.
const char* getCancleButonTid(BuildingState state, bool removable);
/// The text id of the question that this button asks.
const char* getCancleMessageContentTid(BuildingState state, bool removable);
