/*
 * Builds the title row of a sub-rank: it loads the layout, stores the tap callback and fills in
 * icon, name and member count from the league table. Showing the row open or closed is left to the
 * base class, which gets the two marker widgets from here.
 */
#include "UI/league/member/LeagueMemberSubTitleCell.h"

#include "Engine/widgets/ImageView.h"
#include "Engine/widgets/TableView.h"
#include "Engine/widgets/Text.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/league/member/LeagueMemberRules.h"
#include "config/league/LeagueConfigManager.h"

LeagueMemberSubTitleCell* LeagueMemberSubTitleCell::create(engine::TableView* table, uint32_t rank, size_t count,
                                                           OnTap onTap)
{
    auto* title = createFromFile<LeagueMemberSubTitleCell>("ui/alliance_view_7.csb");
    title->m_onTap = std::move(onTap);
    title->setInterceptScrollView(table);
    title->initData(rank, count);
    return title;
}

void LeagueMemberSubTitleCell::bindController(const Finder& find, const BindByName& onClick, const BindByPtr&)
{
    find(m_pImgPermissions, "m_pImgPermissions");
    find(m_pTextPermissions, "m_pTextPermissions");
    find(m_pTextPermissions_num, "m_pTextPermissions_num");
    // The callback is checked at the time of the tap, so the handler can be bound before create
    // stores it, and a title without one ignores taps.
    onClick("m_pLayerBtn_0", [this] {
        if (m_onTap)
            m_onTap(this);
    });
}

void LeagueMemberSubTitleCell::initController()
{
    // Both markers are set before the base's initController, so that they are in place when it
    // runs.
    m_pClosed = finder().get<engine::Widget>("m_pImgOff");
    m_pOpened = finder().get<engine::Widget>("m_pImgOn");
    LeagueBaseMemberTitle::initController();
}

void LeagueMemberSubTitleCell::initData(uint32_t rank, size_t count)
{
    const LeagueConfigManager& table = *LeagueConfigManager::singleton();
    const LeagueConfigManager::LvIconInfo* row = table.getPowerLvIcon(rank);
    // An unknown rank leaves the widgets as the layout has them.
    if (!row)
        return;
    setImageTexture(m_pImgPermissions, row->icon);
    setText(m_pTextPermissions, row->tid);
    const int limit = table.getPowerMemberCountLimit(rank);
    // Four members with a limit of 10 fill in both numbers; with a limit of 0 or 999 the text is
    // just 4.
    if (showsMemberLimit(limit))
        fillText(m_pTextPermissions_num, static_cast<int64_t>(count), limit);
    else
        setString(m_pTextPermissions_num, std::to_string(count));
}
