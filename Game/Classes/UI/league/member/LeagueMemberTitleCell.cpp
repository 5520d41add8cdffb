/*
 * Builds the title row of a top-level rank, filled once from the league table and the count it is
 * given. A rank without a row still yields a title, with its widgets left as the layout has them.
 */
#include "UI/league/member/LeagueMemberTitleCell.h"

#include "Engine/widgets/ImageView.h"
#include "Engine/widgets/TableView.h"
#include "Engine/widgets/Text.h"
#include "UI/framework/WidgetUtils.h"
#include "config/league/LeagueConfigManager.h"

LeagueMemberTitleCell* LeagueMemberTitleCell::create(engine::TableView* table, uint32_t rank, size_t count, OnTap onTap)
{
    auto* title = createFromFile<LeagueMemberTitleCell>("ui/alliance_view_2.csb");
    title->setInterceptScrollView(table);
    title->initData(rank, count);
    // The callback moves into the click handler, which is its only keeper, so the class needs no
    // member for it. Without a callback no handler is attached.
    if (onTap)
        title->onClick([title, onTap = std::move(onTap)] { onTap(title); });
    return title;
}

void LeagueMemberTitleCell::bindController(const Finder& find, const BindByName&, const BindByPtr&)
{
    find(m_pImgLv, "m_pImgLv");
    find(m_pTextName, "m_pTextName");
    find(m_pTextPeople, "m_pTextPeople");
}

void LeagueMemberTitleCell::initData(uint32_t rank, size_t count)
{
    const LeagueConfigManager::LvIconInfo* row = LeagueConfigManager::singleton()->getPowerLvIcon(rank);
    if (!row)
        return;
    setImageTexture(m_pImgLv, row->icon);
    setText(m_pTextName, row->tid);
    fillText(m_pTextPeople, std::to_string(count));
}
