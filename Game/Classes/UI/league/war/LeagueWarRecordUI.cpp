#include "UI/league/war/LeagueWarRecordUI.h"

#include "UI/league/war/LeagueWarRecordCell.h"

#include "Engine/core/Log.h"
#include "UI/framework/lists/SimpleTable.h"
#include "net/MessageSubject.h"

void LeagueWarRecordUI::bindController(const Finder& find, const BindByName&, const BindByPtr&)
{
    m_table = createTable(
        find.get<engine::Node>("m_pListView"), [] { return LeagueWarRecordCell::create(); },
        [this] { return m_records.size(); },
        [this](LeagueWarRecordCell& cell, int index) {
            cell.initData(m_records[static_cast<size_t>(index)]);
            onRowShown(index);
        });
    if (m_table)
        m_table->setRowGap(6);
}

void LeagueWarRecordUI::initControls()
{
    m_pages = 0;
    MessageSubject::singleton()->registerListener(this, &LeagueWarRecordUI::onSyncBattleRecord);
    reqRecord();
}

void LeagueWarRecordUI::reqRecord()
{
    if (m_pending)
        return;
    CMSG_QUERY_LEAGUE_BATTLE_RECORD query;
    query.page = static_cast<uint16_t>(m_pages);
    sendMessage(query);
    // Set even when nothing could be sent, so that no further request follows until a page arrives.
    m_pending = true;
}

void LeagueWarRecordUI::onRowShown(int index)
{
    if (static_cast<size_t>(index) + 1 == m_records.size())
        reqRecord();
}

void LeagueWarRecordUI::onSyncBattleRecord(const CMSG_SYNC_LEAGUE_BATTLE_RECORD& message)
{
    // After the last page the flag stays set, so that also drops whatever follows it.
    if (!m_pending) {
        engine::log("war records: dropped a page that was not asked for");
        return;
    }
    ++m_pages;
    const size_t room = kMostRecords - m_records.size();
    if (message.records.size() > room)
        engine::log("war records: kept %zu of a page of %zu, the most the list holds", room, message.records.size());
    const size_t kept = std::min(room, message.records.size());
    m_records.insert(m_records.end(), message.records.begin(),
                     message.records.begin() + static_cast<std::ptrdiff_t>(kept));
    // The last page leaves the flag set, and no further page is asked for; so does a full list.
    if (message.last == 0 && m_records.size() < kMostRecords)
        m_pending = false;
    // A short page is followed at once, as its last row comes into view without a scroll.
    if (m_table)
        m_table->reloadDataInPlace();
}
