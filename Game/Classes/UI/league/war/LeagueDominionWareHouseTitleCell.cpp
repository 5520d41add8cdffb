/*
 * Loads the title row of a section, sets its text and starts it open, with a tap on the root
 * passed on to the opener's handler.
 */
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
    // The tap needs a root that is a Widget; with another kind of node, or an empty handler, the
    // title is shown but calls nothing.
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
}

void LeagueDominionWareHouseTitleCell::initData(const char* textId)
{
    setText(m_pTextName, textId);
}
