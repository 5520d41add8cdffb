/*
 * Builds the title row over one level's offices, with its text, icon and tap handler, and leaves
 * it opened.
 */
#include "UI/league/member/LeagueOfficalTitleCell.h"

#include "Engine/widgets/ImageView.h"
#include "Engine/widgets/TableView.h"
#include "Engine/widgets/Text.h"
#include "UI/framework/WidgetUtils.h"
#include "config/dominion/DominionInfomationConfig.h"

#include <string>

LeagueOfficalTitleCell* LeagueOfficalTitleCell::create(engine::TableView* table, int index, OnTap onTap)
{
    auto* title = createFromFile<LeagueOfficalTitleCell>("ui/alliance_view_official_1.csb");
    title->setInterceptScrollView(table);
    title->initData(index);
    if (onTap)
        title->onClick([title, onTap = std::move(onTap)] { onTap(title); });
    return title;
}

void LeagueOfficalTitleCell::initData(int index)
{
    // An index outside 0 to 3 leaves the title without text or icon.
    if (index < 0 || index > 3)
        return;
    // Text and icon run in opposite directions: index 0 takes office_table_type_title2 with the
    // icon of level 4, index 3 takes office_table_type_title5 with that of level 1.
    setText(findController<engine::Text>("m_pTextOfficial"), "office_table_type_title" + std::to_string(index + 2));
    auto* image = findController<engine::ImageView>("m_pImgOfficial");
    if (const char* icon = DominionInfomationConfig::singleton()->getLvIcon(4 - index); image && icon)
        setImageTexture(image, icon);
    setOpened(true);
}
