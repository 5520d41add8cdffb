#pragma once

#include "UI/framework/dialog/IUniqueDialog.h"
#include "net/messages/leagueBattle.h"

#include <vector>

class SimpleTable;

/// The league's battle records, newest first: who attacked whom, who won, and how long ago. Pages come from the
/// server as the player scrolls to the bottom, until one is marked the last. Only the rows in view are made.
class LeagueWarRecordUI : public IUniqueDialog<LeagueWarRecordUI> {
public:
    static constexpr const char* SC_UI_FILE_PATH = "ui/alliance_war_record.csb";
    /// The records the list keeps: more than a league's wars leave in a season. The page that reaches the number
    /// counts as the last one.
    static constexpr size_t kMostRecords = 1'000;

    const char* getUIFilePath() const override { return SC_UI_FILE_PATH; }

    /// Asks for the next page unless one is awaited.
    void reqRecord();
    /// Takes the page that was asked for; a page that nobody asked for is dropped.
    void onSyncBattleRecord(const CMSG_SYNC_LEAGUE_BATTLE_RECORD& message);

    int getPageCount() const { return m_pages; }
    bool isRequestPending() const { return m_pending; }
    const std::vector<SLeagueBattleRecordInfo>& getRecords() const { return m_records; }
    SimpleTable* getTable() const { return m_table; }

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr& onClickPtr) override;
    void initControls() override;

private:
    /// The last row coming into view asks for the next page, as a scroll to the bottom does.
    void onRowShown(int index);

    SimpleTable* m_table = nullptr;
    std::vector<SLeagueBattleRecordInfo> m_records;
    int m_pages = 0;
    bool m_pending = false;
};
