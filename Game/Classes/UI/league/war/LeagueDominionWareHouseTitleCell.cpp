#include "UI/league/war/LeagueDominionWareHouseTitleCell.h"

#include "Engine/widgets/TableView.h"
#include "Engine/widgets/Text.h"
#include "UI/framework/WidgetUtils.h"

LeagueDominionWareHouseTitleCell* LeagueDominionWareHouseTitleCell::create(engine::TableView* table, const char* textId,
                                                                           Clicked onClick)
{
    auto* title = createFromFile<LeagueDominionWareHouseTitleCell>(SC_UI_FILE_PATH);
    if (table)
        title->setInterceptScrollView(table);
    title->initData(textId);
    if (onClick)
        if (engine::Node* root = title->getRootNode())
            if (auto* widget = dynamic_cast<engine::Widget*>(root))
                widget->onClick([title, onClick = std::move(onClick)] { onClick(title); });
    title->setOpened(true);
    return title;
}

void LeagueDominionWareHouseTitleCell::bindController(const Finder& find, const BindByName&, const BindByPtr&)
{
    find(m_pTextName, "m_pTextName");
    find(m_pOpened, "m_pOpened");
    find(m_pClosed, "m_pClosed");
}

void LeagueDominionWareHouseTitleCell::initData(const char* textId)
{
    setText(m_pTextName, textId);
}

void LeagueDominionWareHouseTitleCell::setOpened(bool open)
{
    m_opened = open;
    safeVisible(m_pOpened, open);
    safeVisible(m_pClosed, !open);
}
