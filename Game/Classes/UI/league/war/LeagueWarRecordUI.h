#pragma once

#include "UI/framework/dialog/IUniqueDialog.h"

struct CMSG_SYNC_LEAGUE_BATTLE_RECORD;
struct SLeagueBattleRecordInfo;

/// The league's battle records, newest first: who attacked whom, who won, and how long ago. Pages come from the
/// server as the player scrolls to the bottom, until one is marked the last.
class LeagueWarRecordUI : public IUniqueDialog<LeagueWarRecordUI> {
public:
    static constexpr const char* SC_UI_FILE_PATH = "ui/alliance_war_record.csb";

    const char* getUIFilePath() const override { return SC_UI_FILE_PATH; }

    /// Asks for the next page unless one is awaited.
    void reqRecord();
    void onSyncBattleRecord(const CMSG_SYNC_LEAGUE_BATTLE_RECORD& message);

    int getPageCount() const { return m_pages; }
    bool isRequestPending() const { return m_pending; }

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr& onClickPtr) override;
    void initControls() override;

private:
    engine::ListView* m_pListView = nullptr;
    int m_pages = 0;
    bool m_pending = false;
};
