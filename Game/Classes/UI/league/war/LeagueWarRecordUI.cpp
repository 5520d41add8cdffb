#include "UI/league/war/LeagueWarRecordUI.h"

#include "UI/league/war/LeagueWarRecordCell.h"

#include "Engine/widgets/ListView.h"
#include "Engine/widgets/Text.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/framework/reader/LayoutTexts.h"
#include "base/Formatting.h"
#include "config/text/TextConfigManager.h"
#include "net/MessageSubject.h"
#include "net/messages/leagueBattle.h"

void LeagueWarRecordUI::bindController(const Finder& find, const BindByName&, const BindByPtr&)
{
    find(m_pListView, "m_pListView");
}

void LeagueWarRecordUI::initControls()
{
    m_pages = 0;
    MessageSubject::singleton()->registerListener(this, &LeagueWarRecordUI::onSyncBattleRecord);
    if (m_pListView)
        m_pListView->setEventCallback([this](engine::ScrollPanel*, engine::ScrollPanel::Event event) {
            if (event == engine::ScrollPanel::Event::ScrolledToBottom)
                reqRecord();
        });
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

void LeagueWarRecordUI::onSyncBattleRecord(const CMSG_SYNC_LEAGUE_BATTLE_RECORD& message)
{
    ++m_pages;
    for (const SLeagueBattleRecordInfo& record : message.records)
        if (m_pListView)
            m_pListView->pushBackItem(LeagueWarRecordCell::create(record));
    if (message.last != 0)
        return;
    m_pending = false;
    if (!m_pListView)
        return;
    m_pListView->forceDoLayout();
    // A short page is followed at once, without waiting for the player to scroll.
    if (m_pListView->getInnerContainerSize().height < m_pListView->getContentSize().height)
        reqRecord();
}
