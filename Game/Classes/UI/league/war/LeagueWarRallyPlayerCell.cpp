/*
 * Fills one player's row from a PlayerInfo record and, for a march still under way, starts the
 * actions that animate its countdown and bar. Controls are bound once, callbacks are stored by
 * initController, and initData may then run many times on the same cell for different players. For
 * that reason initData sets or hides the parts that depend on the player's side, role and
 * membership instead of relying on their earlier state. The countdown runs by itself after
 * showArrival and needs no further call from the list.
 */
#include "UI/league/war/LeagueWarRallyPlayerCell.h"

#include "Engine/actions/Actions.h"
#include "Engine/widgets/Button.h"
#include "Engine/widgets/ImageView.h"
#include "Engine/widgets/LoadingBar.h"
#include "Engine/widgets/Text.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/framework/actions/CLoadingBarProgressAction.h"
#include "UI/framework/actions/CTimeTextCounterAction.h"
#include "UI/framework/reader/LayoutTexts.h"
#include "UI/league/war/LeagueWarPlayerLook.h"
#include "base/Countdown.h"
#include "base/Formatting.h"
#include "base/SSTimer.h"
#include "config/dominion/CDominionPlaceConfig.h"
#include "config/league/LeagueConfigManager.h"
#include "data/league/LeagueDataManager.h"
#include "data/player/PlayerUser.h"

LeagueWarRallyPlayerCell* LeagueWarRallyPlayerCell::create()
{
    return createFromFile<LeagueWarRallyPlayerCell>(SC_UI_FILE_PATH);
}

// Same class on another layout; afterwards only the controls that bindController found tell the
// two kinds apart.
LeagueWarRallyPlayerCell* LeagueWarRallyPlayerCell::createWithTime()
{
    return createFromFile<LeagueWarRallyPlayerCell>(SC_UI_FILE_PATH_WITH_TIME);
}

void LeagueWarRallyPlayerCell::bindController(const Finder& find, const BindByName& onClick, const BindByPtr&)
{
    find(m_pImageAtk, "m_pImageAtk");
    find(m_pImageAtkL, "m_pImageAtkL");
    find(m_pImageDef, "m_pImageDef");
    find(m_pImageDefL, "m_pImageDefL");
    m_pImageAtkLeaderIcon = find.optional<engine::Node>("m_pImageAtkLeaderIcon");
    find(m_pImageOpen, "m_pImageOpen");
    find(m_pImageClosed, "m_pImageClosed");
    find(m_pImageIcon, "m_pImageIcon");
    find(m_pImageLv, "m_pImageLv");
    find(m_pImgOfficial, "m_pImgOfficial");
    find(m_pTextSpeedup, "m_pTextSpeedup");
    find(m_pTextPlayerName, "m_pTextPlayerName");
    find(m_pTextOfficial, "m_pTextOfficial");
    find(m_pTextStrength, "m_pTextStrength");
    find(m_pTextPlayerNum, "m_pTextPlayerNum");
    // Optional, like the two bars below: in a layout without them the pointers stay null and
    // showArrival returns at once.
    m_pTextTime = find.optional<engine::Text>("m_pTextTime");
    find(m_pTextLv, "m_pTextLv");
    find(m_pButtonDel, "m_pButtonDel");
    find(m_pButtonSpeedup, "m_pButtonSpeedup");
    m_pBarLeftTimeGreen = find.optional<engine::LoadingBar>("m_pBarLeftTimeGreen");
    m_pBarLeftTimeRed = find.optional<engine::LoadingBar>("m_pBarLeftTimeRed");
    m_pImage_3 = find.optional<engine::Node>("Image_3");
    // The callback is looked up at the tap, not at binding, so initController may come later or
    // replace it; without one the tap does nothing.
    onClick("m_pButtonDel", [this] {
        if (m_onDelete)
            engine::callCopyOf(m_onDelete, m_pButtonDel, this);
    });
    onClick("m_pButtonSpeedup", [this] {
        if (m_onSpeedUp)
            engine::callCopyOf(m_onSpeedUp, m_pButtonSpeedup, this);
    });
}

void LeagueWarRallyPlayerCell::initController(const Callback& onDelete, const Callback& onSpeedUp)
{
    m_onDelete = onDelete;
    m_onSpeedUp = onSpeedUp;
}

void LeagueWarRallyPlayerCell::initData(const PlayerInfo& row, unsigned rallyTime, bool deletable, bool, bool attack)
{
    const LeagueWarPlayerLook look = leagueWarPlayerLook(row.playerId, row.name, row.head);
    if (!look.portrait.empty())
        setPicture(m_pImageIcon, look.portrait);
    setString(m_pTextPlayerName, look.name);
    runShowLongTextAction(m_pTextPlayerName);

    // Summed in 64 bits so that many large hero troops cannot overflow the total.
    uint64_t soldiers = 0;
    for (const SMarchArmyInfo& hero : row.heroes)
        soldiers += hero.soldierCount;
    fillText(m_pTextPlayerNum, FormateNumber(soldiers));

    const uint32_t now = SSTimer::getServerTime();
    const bool own = row.playerId == static_cast<uint64_t>(GetMainPlayer()->getJovID());
    safeVisible(m_pButtonDel, deletable);
    // Only the player's own row can be sped up: in an attack once the gathering time is reached,
    // or on either side while the march is still coming. With a rallyTime of 0 the first time test
    // holds at once, so attack alone decides it.
    safeVisible(m_pButtonSpeedup, own && ((now >= rallyTime && attack) || now < row.arrivalTime));

    // All marks go dark first, since the previous player may have been on the other side or a
    // leader; the branch below then lights the one for this row, plus the leader icon for an
    // attack leader.
    for (engine::Node* mark : {m_pImageAtk, m_pImageAtkL, m_pImageDef, m_pImageDefL, m_pImageAtkLeaderIcon})
        safeVisible(mark, false);
    safeVisible(m_pTextOfficial, false);
    if (attack) {
        safeVisible(row.leader ? m_pImageAtkL : m_pImageAtk, true);
        if (row.leader)
            safeVisible(m_pImageAtkLeaderIcon, true);
    } else {
        safeVisible(row.leader ? m_pImageDefL : m_pImageDef, true);
    }

    // A pooled cell is filled for many players: what only a member's row shows is cleared for anybody else.
    const SLeagueMemberSynInfo* member = LeagueDataManager::singleton()->getMember(row.playerId);
    // The null test comes first, so the record is read below only when there is one.
    const bool isMember = member && LeagueDataManager::singleton()->isMember(row.playerId);
    safeVisible(m_pImageLv, false);
    safeVisible(m_pImgOfficial, false);
    safeVisible(m_pTextStrength, isMember);
    safeVisible(m_pTextLv, isMember);
    if (isMember) {
        if (const auto* icon = LeagueConfigManager::singleton()->getPowerLvIcon(member->rank)) {
            safeVisible(m_pImageLv, true);
            setPicture(m_pImageLv, icon->icon);
        }
        // An office needs both ids to be non-zero and a matching place in the config; otherwise
        // its text and icon stay hidden from the resets above.
        if (member->dominionId != 0 && member->placeId != 0) {
            const DominionPlace* place = CDominionPlaceConfig::singleton()->getPlaceInfo(
                static_cast<int>(member->dominionId), static_cast<int>(member->placeId));
            if (place) {
                safeVisible(m_pTextOfficial, true);
                setText(m_pTextOfficial, place->TID);
                safeVisible(m_pImgOfficial, true);
                setPicture(m_pImgOfficial, place->Icon);
            }
        }
        setString(m_pTextStrength, FormateNumber(member->power));
        fillText(m_pTextLv, member->level);
    }

    // showArrival counts on this test: it makes the time left at least one second and the bar's
    // divisor positive.
    if (now < row.arrivalTime)
        showArrival(row, rallyTime, now);
    safeVisible(m_pImageOpen, row.expanded);
    safeVisible(m_pImageClosed, !row.expanded);
}

void LeagueWarRallyPlayerCell::showArrival(const PlayerInfo& row, uint32_t rallyTime, uint32_t now)
{
    if (!m_pTextTime || !m_pBarLeftTimeGreen || !m_pBarLeftTimeRed)
        return;
    const int left = secondsBetween(now, row.arrivalTime);
    const SSString format = TextConfigManager::singleton()->getText(layoutTextId(*m_pTextTime));
    // A reused cell may still run the countdown of its previous row, which would go on writing to
    // this label or hide it in the middle of the new one.
    m_pTextTime->stopAllActions();
    setString(m_pTextTime, "");
    safeVisible(m_pTextTime, true);
    // Written once directly, so the label does not stay empty until the counter action first
    // updates it.
    setString(m_pTextTime, SSStringForUI(format).format(FormatTimeString(left, 3)));
    m_pTextTime->runAction(
        engine::act::sequence({CTimeTextCounterAction::create(format, left, 0, 3), engine::act::hide()}));

    // Both bars are stopped and hidden because this row may need the other colour than the last
    // one did.
    for (engine::LoadingBar* bar : {m_pBarLeftTimeGreen, m_pBarLeftTimeRed}) {
        bar->stopAllActions();
        safeVisible(bar, false);
    }
    // Without a start time in the past there is no progress to show and both bars stay hidden.
    // With a rallyTime of 5000, an arrival at 4999 gets the green bar and one at 5000 the red.
    if (row.startTime != 0 && row.startTime < now && row.startTime < row.arrivalTime) {
        // Unsigned on purpose: with no rally time every march is on time.
        engine::LoadingBar* bar = row.arrivalTime <= rallyTime - 1 ? m_pBarLeftTimeGreen : m_pBarLeftTimeRed;
        safeVisible(bar, true);
        // The share of the way already covered, in percent: start 1000, now 1030 and arrival 1120
        // give 30 * 100 / 120 = 25, and the bar then fills from 25 to 100 in the 90 seconds left.
        const float from = static_cast<float>(secondsBetween(row.startTime, now)) * 100.0f /
                           static_cast<float>(secondsBetween(row.startTime, row.arrivalTime));
        bar->runAction(
            engine::act::sequence({CLoadingBarProgressAction::create(from, 100, left), engine::act::hide()}));
    }
    if (m_pImage_3) {
        m_pImage_3->stopAllActions();
        m_pImage_3->runAction(engine::act::sequence({engine::act::delay(left), engine::act::hide()}));
    }
}
