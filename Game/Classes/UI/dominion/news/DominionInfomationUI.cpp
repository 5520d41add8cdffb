#include "UI/dominion/news/DominionInfomationUI.h"

#include "Engine/widgets/ListView.h"
#include "Engine/widgets/Text.h"
#include "UI/dominion/news/DominionInfomationDetailUI.h"
#include "UI/framework/WidgetUtils.h"
#include "data/dominion/DominionInfomationManager.h"

void DominionInfomationUI::bindController(const Finder& find, const BindByName&, const BindByPtr&)
{
    find(m_pTextInfo, "m_pTextInfo");
    fillText(m_pTextInfo);
    find(m_pListView, "m_pListView");
}

void DominionInfomationUI::initControls()
{
    if (!m_pListView)
        return;
    m_pListView->removeAllItems();
    const std::vector<DominionLatestInfo>& news = DominionInfomationManager::singleton()->getDominionInfo()->getNews();
    for (const DominionLatestInfo& entry : news) {
        DominionInfomationDetailUI* cell = DominionInfomationDetailUI::createCell();
        cell->initData(entry);
        m_pListView->pushBackItem(cell);
    }
    if (news.empty()) {
        DominionInfomationDetailUI* cell = DominionInfomationDetailUI::createCell();
        DominionLatestInfo quiet;
        quiet.type = DominionLatestType::NotUnderAttack;
        cell->initData(quiet);
        m_pListView->pushBackItem(cell);
    }
}
