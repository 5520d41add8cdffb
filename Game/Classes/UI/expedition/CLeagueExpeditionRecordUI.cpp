/*
 * Lists the league's expedition records in a table whose cells read them from CLaunchExpedition by
 * row number. The dialog opens without a table and waits; the record event then makes showInfo
 * build it, and later events reload it. Cells are reused for different rows, so each draw must set
 * or hide whatever depends on the kind of record.
 */
#include "UI/expedition/CLeagueExpeditionRecordUI.h"

#include "Engine/widgets/Button.h"
#include "Engine/widgets/ImageView.h"
#include "Engine/widgets/Text.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/framework/lists/SimpleTable.h"
#include "app/windows/CLoadingManager.h"
#include "base/Formatting.h"
#include "config/dominion/CDominionConfig.h"
#include "config/settings/CClientGlobalConfig.h"
#include "data/mail/CMailManager.h"

namespace {

/// Kinds of record that carry what the league won, and those that come with a battle mail.
bool carriesResources(int type)
{
    return type == 1 || type == 2;
}

// Shares no type with carriesResources, so a row shows an amount or a mail button but not both,
// and a type outside 1 to 4 shows neither.
bool hasMail(int type)
{
    return type == 3 || type == 4;
}

SSString dominionName(int dominionId)
{
    // Either lookup may find nothing, the territory's row or its text; the name is then empty and
    // the description is still written.
    const DominionInfo* row = CDominionConfig::singleton()->getConfig(dominionId);
    const TextInfo* name = row ? TextConfigManager::singleton()->tryGetConfig(row->TID) : nullptr;
    return name ? name->text : SSString();
}

} // namespace

void CRecordUICell::bindController(const Finder& find, const BindByName& onClick, const BindByPtr&)
{
    find(m_pTextRecord_2, "m_pTextRecord_2");
    find(m_pTextRecord_3, "m_pTextRecord_3");
    find(m_pTextRecord_4, "m_pTextRecord_4");
    find(m_pTextRecord_5, "m_pTextRecord_5");
    find(m_pTextRecord_6, "m_pTextRecord_6");
    find(m_pImage_25, "Image_25");
    find(m_pButtonSearch, "m_pButtonSearch");
    onClick("m_pButtonSearch", [this] { onClickView(); });
}

void CRecordUICell::showInfo(unsigned row)
{
    // Stored before the lookup, so that a tap on a reused cell asks for the row it now stands for
    // and not for the earlier one.
    m_row = row;
    const SLeagueExpeditionRecord* record = CLaunchExpedition::singleton()->getDominionRcordInfoByIndex(row);
    if (!record)
        return;
    const std::string type = std::to_string(record->type);
    // The record's number picks the text: type 3 reads "guild_total_anabasis_record_type_3". A new
    // type therefore needs its own caption and description in the text table.
    setText(m_pTextRecord_2, "guild_total_anabasis_record_type_" + type);
    setString(m_pTextRecord_6, SSString(FormateDateFromNow(record->time)));

    const std::string description = "guild_total_anabasis_record_des_" + type;
    // The description of type 2 takes just the league's name; the others also take the server and
    // the territory, in this order.
    setString(m_pTextRecord_3, record->type == 2 ? tableText(description, record->league_name)
                                                 : tableText(description, record->league_name, record->server_id,
                                                             dominionName(record->dominion_id)));

    // The icon and the amount stand with the caption, so that a reused row of another kind shows none of them.
    const bool resources = carriesResources(record->type);
    safeVisible(m_pTextRecord_4, resources);
    safeVisible(m_pImage_25, resources);
    safeVisible(m_pTextRecord_5, resources);
    if (resources) {
        if (const UICommonIcon* icon = CClientGlobalConfig::singleton()->getUICommonIcon(record->resource_type))
            setPicture(m_pImage_25, icon->Icon);
        setString(m_pTextRecord_5, SSString(std::to_string(record->resource_count)));
    }
    safeVisible(m_pButtonSearch, hasMail(record->type));
}

void CRecordUICell::onClickView()
{
    // Looked up again by row because the cell keeps no pointer to the record; a row that no longer
    // exists makes the tap do nothing.
    if (const SLeagueExpeditionRecord* record = CLaunchExpedition::singleton()->getDominionRcordInfoByIndex(m_row))
        CMailManager::singleton()->requestViewMailByRecord(record->record_id);
}

CLeagueExpeditionRecordUI::CLeagueExpeditionRecordUI()
{
    CLaunchExpedition::singleton()->RegListener(this);
}

void CLeagueExpeditionRecordUI::bindController(const Finder& find, const BindByName&, const BindByPtr&)
{
    find(m_pListViewAll, "m_pListViewAll");
    find.get("m_pTextRecord_1");
}

void CLeagueExpeditionRecordUI::initControls()
{
    // Ties the list area to the message that brings the records.
    CLoadingManager::singleton()->addListener(m_pListViewAll, CMSG_SYNC_LEAGUE_EXPEDITION_RECORD::kId);
}

void CLeagueExpeditionRecordUI::onExpeditionEvent(E_EXPEDITION_EVENT_TYPE event)
{
    if (event == E_EXPEDITION_EVENT_DOMINION_RECORD)
        showInfo();
}

void CLeagueExpeditionRecordUI::showInfo()
{
    if (m_table) {
        m_table->reloadDataInPlace();
        return;
    }
    // The count and the cells are read through callbacks, so a reload picks up the new records
    // without building a second table.
    m_table = createTable(
        m_pListViewAll, [] { return CRecordUICell::create(); },
        [] { return CLaunchExpedition::singleton()->getDominionRecordCount(); },
        [](CRecordUICell& cell, int row) { cell.showInfo(static_cast<unsigned>(row)); });
}
