#pragma once

#include "UI/framework/component/IBaseUIComponent.h"

struct SLeagueBattleRecordInfo;

/// One battle record: the attacker's line, the defender's line and when it was.
class LeagueWarRecordCell : public IBaseUIComponent {
public:
    static constexpr const char* SC_UI_FILE_PATH = "ui/alliance_war_record_1.csb";

    /// An empty row, for a table to fill.
    static LeagueWarRecordCell* create();
    static LeagueWarRecordCell* create(const SLeagueBattleRecordInfo& record);
    void initData(const SLeagueBattleRecordInfo& record);
};
