/*
 * Lists the channels that a share pop-up offers, one cell for each channel that has a config row
 * and can be used now. The share must be in m_info before initControls runs, because the cells
 * take their copies of it there.
 */
#include "UI/dominion/DominionInfomationShareUI.h"

#include "Engine/widgets/ListView.h"
#include "Engine/widgets/Text.h"
#include "UI/dominion/DominionShareCellUI.h"
#include "config/dominion/DominionInfomationConfig.h"
#include "data/chat/ChatManager.h"
#include "data/league/LeagueDataManager.h"

void fillShareChannels(engine::ListView* list, const Stu_DominionInfomationShareUI_Info& info)
{
    if (!list)
        return;
    // The order here is the order of the cells in the list.
    for (const MyEnumShareType type :
         {MyEnumShareType::None, MyEnumShareType::LastContact, MyEnumShareType::League, MyEnumShareType::World}) {
        const auto* const row = DominionInfomationConfig::singleton()->getDominionShareConfig(static_cast<int>(type));
        if (!row)
            continue;
        if (type == MyEnumShareType::League && !LeagueDataManager::singleton()->isSelfInLeague())
            continue;
        std::string contactName;
        if (type == MyEnumShareType::LastContact) {
            const ContactInfo* const contact = ChatManager::getInstance()->getLastPersonInfo();
            // The cell's text is filled with this name, so a contact without one gets no cell.
            if (!contact || contact->name.empty())
                continue;
            contactName = contact->name;
        }
        DominionShareCellUI* const cell = DominionShareCellUI::createCell();
        cell->initData(row->Tid.c_str(), contactName, type, info);
        list->pushBackItem(cell);
    }
}

void DominionInfomationShareUI::bindController(const Finder& find, const BindByName&, const BindByPtr&)
{
    find(m_pTextInfo, "m_pTextInfo");
    find(m_pListView, "m_pListView");
}

void DominionInfomationShareUI::initControls()
{
    fillShareChannels(m_pListView, m_info);
}
