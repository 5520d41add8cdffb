/*
 * Shows one territory's summary in a reusable cell. A caller makes it with create() and passes
 * data to showInfo(), which fills the labels, keeps the map position for a later tap and stores
 * the gathering times. From there updateTime() starts the bar and the countdown as widget actions,
 * which then run without further calls, and updateSelfDominion() decides whether the player's own
 * office is shown. Both can also be called alone, and updateTime() then works from the times that
 * the last showInfo() stored.
 */
#include "UI/dominion/offices/CDominionBaseUI.h"

#include "Engine/widgets/ImageView.h"
#include "Engine/widgets/LoadingBar.h"
#include "Engine/widgets/Text.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/framework/actions/CCustomTextAction.h"
#include "UI/framework/actions/CLoadingBarProgressAction.h"
#include "base/Formatting.h"
#include "config/dominion/CDominionConfig.h"
#include "config/dominion/CDominionPlaceConfig.h"
#include "config/text/TextConfigManager.h"
#include "data/dominion/CDominionMemberManager.h"
#include "data/league/LeagueDataManager.h"
#include "data/player/PlayerUser.h"
#include "map/world/RurerevMap.h"
#include "net/messages/leagueBattle.h"

#include <cmath>

// Splits the wide id into two 32-bit halves, the low one in dominionId and the high one in second:
// 0x0000000200000005 gives 5 and 2. The configuration lookups in this class use the low half.
CDominionBaseUI::DominionBaseInfo CDominionBaseUI::DominionBaseInfo::from(const DominionSimpleInfo& info)
{
    return {.dominionId = static_cast<uint32_t>(info.dominionId),
            .second = static_cast<uint32_t>(info.dominionId >> 32),
            .occupiedPlaces = info.occupiedPlaces,
            .heroCount = info.heroCount,
            .heroLimit = info.heroLimit,
            .gatherChoice = info.gatherChoice,
            .remainingSeconds = info.remainingSeconds};
}

CDominionBaseUI* CDominionBaseUI::create()
{
    return createFromFile<CDominionBaseUI>("ui/guild_info_cell.csb");
}

void CDominionBaseUI::bindController(const Finder& find, const BindByName& onClick, const BindByPtr&)
{
    for (const char* caption : {"Text_8_0", "Text_8_1"})
        fillText(find.get<engine::Text>(caption));
    find(m_pTextOffice, "m_pTextOffice");
    find(m_pTextOffice_name, "m_pTextOffice_name");
    fillText(m_pTextOffice);
    fillText(m_pTextOffice_name);
    find(m_pTextBuilddes, "m_pTextBuilddes");
    find(m_pImage_35, "Image_35");
    find(m_pTextPlacetxt, "m_pTextPlacetxt");
    find(m_pTextHerotxt, "m_pTextHerotxt");
    find(m_pTextName, "m_pTextName");
    find(m_pTextMap, "m_pTextMap");
    find(m_pPanel_1, "Panel_1");
    find(m_pTextTime, "m_pTextTime");
    find(m_pLoadingBarBar, "m_pLoadingBarBar");
    find(m_pImageBuildicon, "m_pImageBuildicon");
    onClick("m_pTextMap", [this] { onClickPosition(); });
}

// Without a player or a configured territory it returns before touching a widget, so the cell
// keeps what it showed before, its countdown included.
void CDominionBaseUI::showInfo(const DominionBaseInfo& info, const char* descriptionTextId)
{
    const PlayerUser* player = GetMainPlayer();
    const DominionInfo* dominion = CDominionConfig::singleton()->getConfig(static_cast<int>(info.dominionId));
    if (!player || !dominion)
        return;
    setPicture(m_pImage_35, dominion->Icon);
    setText(m_pTextPlacetxt, "guild_placeinfo_placenum", info.occupiedPlaces,
            CDominionPlaceConfig::singleton()->getPlaceNum(dominion->ID));
    setText(m_pTextHerotxt, "guild_placeinfo_heronum", info.heroCount, info.heroLimit);
    // Reaching the limit already counts as full: 20 heroes of 20 take the colour of that text
    // entry, 19 of 20 do not.
    if (info.heroCount >= info.heroLimit)
        setTextColor(m_pTextHerotxt, TextConfigManager::singleton()->getConfig("hero_full_red").color);
    setStyledText(m_pTextName, TextConfigManager::singleton()->getConfig("guild_placeinfo_name"),
                  tableText(dominion->TID));
    setText(m_pTextMap, "guild_placeinfo_map", player->getServerId(), dominion->x, dominion->y);
    // Kept for onClickPosition(), which gets no data of its own from the tap.
    m_x = dominion->x;
    m_y = dominion->y;
    if (descriptionTextId)
        setText(m_pTextBuilddes, descriptionTextId);
    // The full length comes from the configuration by the gathering choice, and the time left from
    // the info. Both must be stored before updateTime(), which reads nothing else.
    m_total = static_cast<float>(LeagueDataManager::getBuildupTimeFromType(info.gatherChoice, EDefendType::Dominion));
    m_remaining = static_cast<float>(info.remainingSeconds);
    updateTime();
    updateSelfDominion();
}

// The test on the total keeps a length of 0 out of the division: 900 of 3600 gives 25, 900 of 0
// gives 0.
float CDominionBaseUI::startPercent(float remaining, float total)
{
    return total > 0 ? remaining / total * 100 : 0;
}

void CDominionBaseUI::updateTime()
{
    if (!m_pPanel_1 || !m_pLoadingBarBar || !m_pTextTime)
        return;
    const bool running = m_remaining > 0;
    safeVisible(m_pPanel_1, running);
    // An earlier call may have left its actions running. They are stopped even when no time is
    // left, since two countdowns on one label would overwrite each other's text.
    m_pLoadingBarBar->stopAllActions();
    m_pTextTime->stopAllActions();
    if (!running)
        return;
    const float start = startPercent(m_remaining, m_total);
    m_pLoadingBarBar->setPercent(start);
    m_pLoadingBarBar->runAction(CArcLoadingBarProgressAction::create(start, 100, m_remaining));
    const TextInfo& format = TextConfigManager::singleton()->getConfig("guild_defheroinfo_info1");
    const double remaining = m_remaining;
    setStyledText(m_pTextTime, format, format.filled(FormateDateTime(static_cast<uint32_t>(remaining))));
    // The action hands in the seconds elapsed since it started, and the function returns the text
    // to show. Time left is rounded down and held at 0 before the cast, as a negative number has
    // no place in an unsigned type: 90 seconds less 0.25 shows 89. The format is captured by
    // value, so the function does not depend on this call's reference.
    m_pTextTime->runAction(CCustomTextAction::create(remaining, [remaining, format](float elapsed) {
        const auto left = static_cast<uint32_t>(std::max(0.0, std::floor(remaining - elapsed)));
        return format.filled(FormateDateTime(left));
    }));
}

void CDominionBaseUI::updateSelfDominion()
{
    // Hidden first, so that each early return below leaves no office from an earlier show on the
    // cell.
    safeVisible(m_pTextOffice, false);
    safeVisible(m_pTextOffice_name, false);
    safeVisible(m_pImageBuildicon, false);
    const PlayerUser* player = GetMainPlayer();
    if (!player)
        return;
    const SLeagueMemberSynInfo* self =
        LeagueDataManager::singleton()->getMember(static_cast<uint64_t>(player->getJovID()));
    // The office counts only when it lies in the territory that the office manager currently
    // holds; a placeId of 0 means that the player has none.
    if (!self || self->dominionId != CDominionMemberManager::singleton()->getCurDominionID() || self->placeId == 0)
        return;
    const DominionPlace* place = CDominionPlaceConfig::singleton()->getPlaceInfo(static_cast<int>(self->dominionId),
                                                                                 static_cast<int>(self->placeId));
    if (!place)
        return;
    safeVisible(m_pTextOffice, true);
    safeVisible(m_pTextOffice_name, true);
    safeVisible(m_pImageBuildicon, true);
    setString(m_pTextOffice_name, tableText(place->TID));
    setPicture(m_pImageBuildicon, place->Icon);
}

void CDominionBaseUI::onClickPosition()
{
    const PlayerUser* player = GetMainPlayer();
    RurerevMap* map = RurerevMap::getInstance();
    if (player && map)
        map->focusFromUI(player->getServerId(), static_cast<float>(m_x), static_cast<float>(m_y), false);
}
