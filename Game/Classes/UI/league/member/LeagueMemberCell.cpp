/*
 * Shows one league member in a row that the list reuses for different members. create stores the
 * two callbacks, bindController wires them to the widgets, and initInfo writes a member's data
 * into the row on each fill. The visibility of the optional parts is set both ways there, so a
 * part shown for the last member is hidden again when the next one lacks it.
 */
#include "UI/league/member/LeagueMemberCell.h"

#include "Engine/widgets/CheckBox.h"
#include "Engine/widgets/ImageView.h"
#include "Engine/widgets/TableView.h"
#include "Engine/widgets/Text.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/league/member/LeagueMemberRules.h"
#include "base/Formatting.h"
#include "base/SSTimer.h"
#include "config/display/CLordHeadConfig.h"
#include "config/dominion/CDominionPlaceConfig.h"
#include "config/league/LeagueConfigManager.h"
#include "data/league/LeagueDataManager.h"
#include "data/player/PlayerUser.h"

using namespace engine;

LeagueMemberCell* LeagueMemberCell::create(TableView* table, OnTap onTap, OnCheck onCheck)
{
    auto* cell = createFromFile<LeagueMemberCell>("ui/alliance_view_1.csb");
    cell->m_onTap = std::move(onTap);
    cell->m_onCheck = std::move(onCheck);
    cell->setInterceptScrollView(table);
    return cell;
}

void LeagueMemberCell::bindController(const Finder& find, const BindByName& onClick, const BindByPtr&)
{
    find(m_pImgPlayers, "cell_pImgPlayers");
    find(m_pTextName, "cell_pTextName");
    find(m_pTextAtkNum, "cell_pTextAtk_num");
    // Optional in the layout, so the pointer may stay null.
    m_pTextHeroLv = find.optional<Text>("m_pTextHeroLv");
    find(m_pTextLoard, "m_pTextLoard");
    find(m_pTextOffice, "m_pTextOffice");
    find(m_pImgCompetence, "m_pImgCompetence");
    find(m_pCheckBoxCheck, "m_pCheckBoxCheck");
    find(m_pImgMy, "m_pImgMy");
    find(m_pImgGreen, "m_pImgGreen");
    find(m_pImgRed, "m_pImgRed");
    runShowLongTextAction(m_pTextName);
    runShowLongTextAction(m_pTextAtkNum);
    safeVisible(m_pCheckBoxCheck, false);
    safeVisible(m_pTextOffice, false);
    // create sets the callbacks only after createFromFile has returned, so the handlers look them
    // up when the event comes instead of copying them here.
    onClick("Cell1", [this] {
        if (m_onTap)
            m_onTap(this);
    });
    if (m_pCheckBoxCheck)
        m_pCheckBoxCheck->setEventCallback([this](CheckBox*, CheckBox::Event event) {
            if (m_onCheck)
                m_onCheck(this, event == CheckBox::Event::Selected);
        });
}

void LeagueMemberCell::initInfo(const Param& param, int index, uint32_t rank)
{
    // Rank and index are how the list finds the member again on a tap or tick; they must belong to
    // the same fill as the data shown.
    m_index = index;
    m_rank = rank;
    const LordHeadInfo* head = CLordHeadConfig::singleton()->getHeadInfo(param.head);
    safeVisible(m_pImgPlayers, head != nullptr);
    if (head)
        setImageTexture(m_pImgPlayers, head->smallIcon);
    setString(m_pTextName, param.name);
    setString(m_pTextAtkNum, FormateNumber(param.power));
    setString(m_pTextHeroLv, std::to_string(param.level));

    const LeagueDataManager& league = *LeagueDataManager::singleton();
    // The online line needs both conditions: the player belongs to the viewer's own league, and
    // the viewer's rank allows seeing it. In another league's list it stays hidden.
    const bool online = league.isMember(param.playerId) && maySeeOnlineStatus(league.getSelfRank());
    safeVisible(m_pTextLoard, online);
    if (online) {
        // Measured against the server's clock, so that a wrong clock on the device does not
        // distort the time shown.
        const OfflineText shown = offlineText(param.offlineSince, SSTimer::getServerTime());
        setText(m_pTextLoard, shown.textId, shown.number);
    }

    const DominionPlace* office = CDominionPlaceConfig::singleton()->getPlaceInfo(static_cast<int>(param.dominionId),
                                                                                  static_cast<int>(param.placeId));
    // Members whose ids match no configured place show no office.
    safeVisible(m_pTextOffice, office != nullptr);
    if (office)
        setText(m_pTextOffice, office->TID);

    if (const LeagueConfigManager::LvIconInfo* row = LeagueConfigManager::singleton()->getPowerLvIcon(rank))
        setImageTexture(m_pImgCompetence, row->icon);

    safeVisible(m_pCheckBoxCheck, param.checkBoxShown);
    if (m_pCheckBoxCheck)
        m_pCheckBoxCheck->setSelected(param.selected);

    const PlayerUser* self = GetMainPlayer();
    const bool mine = self && static_cast<uint64_t>(self->getJovID()) == param.playerId;
    // The viewer's own row shows the first image, another member with a rank the red one, and
    // anyone without a rank the green one. A viewer without a rank would show the first and the
    // green image together.
    safeVisible(m_pImgMy, mine);
    safeVisible(m_pImgGreen, param.rank == kLeagueRankNone);
    safeVisible(m_pImgRed, !mine && param.rank != kLeagueRankNone);
}
