/*
 * Fills the matched player's widgets from one match message. bind has to run first, since it looks
 * up the widgets and creates the distance line that the other methods write to. show fills the
 * lines, leaves the name and everything about the league to showLeague, and hands the distance
 * back to the caller.
 */
#include "UI/expedition/MatchedPlayerPanel.h"

#include "Engine/widgets/ImageView.h"
#include "Engine/widgets/Text.h"
#include "UI/expedition/ExpeditionDistance.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/framework/effects/IEffect.h"
#include "UI/framework/text/BBRichText.h"
#include "config/display/CLordHeadConfig.h"
#include "config/league/LeagueConfigManager.h"
#include "config/map/CHarborConfig.h"
#include "config/text/CLanguageConfig.h"
#include "net/messages/expedition.h"

// Territory and league names in MatchedTerritoryPanel are built with this too. An empty name with
// a tag gives the tag in brackets alone.
std::string taggedName(const std::string& tag, const std::string& name)
{
    return tag.empty() ? name : "(" + tag + ")" + name;
}

void MatchedPlayerPanel::bind(const Finder& find)
{
    find(m_pImageHero, "m_pImageHero");
    find(m_pHerohead, "m_pHerohead");
    find(m_pTextName, "m_pTextName");
    find(m_pTextCity, "m_pTextCity");
    find(m_pTextPower, "m_pTextPower");
    find(m_pTextLanguage, "m_pTextLanguage");
    find(m_pNodeFlag, "m_pNodeFlag");
    find(m_pPanelFlag, "m_pPanelFlag");
    find(m_pPanelNoFlag, "m_pPanelNoFlag");
    find(m_pTextGuild, "m_pTextGuild");
    find(m_pTextGuildpower, "m_pTextGuildpower");
    find(m_pTextNoguild, "m_pTextNoguild");
    // The layout counts from 1 and the array from 0: slot 0 is "m_pTextNeed1", slot 3 is
    // "m_pTextNeed4".
    for (int i = 0; i < 4; ++i)
        find(m_pTextNeed[i], "m_pTextNeed" + std::to_string(i + 1));
    find(m_pTextTime, "m_pTextTime");
    // Must follow the lookup of m_pTextTime, whose place and parent the line takes over. Without
    // that label the line stays null and the distance is simply not drawn.
    m_distanceLine = createDistanceLine(m_pTextTime);
}

int MatchedPlayerPanel::show(const MSG_MATCH_PLAYER_INFO& match)
{
    // A head that the table does not know leaves both portraits as they are, so after clear they
    // stay hidden.
    if (const LordHeadInfo* head = CLordHeadConfig::singleton()->getHeadInfo(match.head)) {
        safeVisible(m_pImageHero, true);
        safeVisible(m_pHerohead, true);
        setPicture(m_pImageHero, head->bigIcon);
        setPicture(m_pHerohead, head->smallIcon);
    }
    fillText(m_pTextCity, match.build_lv);
    fillText(m_pTextPower, match.power);
    // The look comes from the label's own entry, the words from the entry of the language's name.
    // An unknown language leaves the line unchanged.
    if (const LanguageData* language =
            CLanguageConfig::singleton()->getLanguageInfo(static_cast<E_LANGUAGE_TYPE>(match.language)))
        setStyledText(m_pTextLanguage, TextConfigManager::singleton()->getConfig(ownTextId(m_pTextLanguage).view()),
                      TextConfigManager::singleton()->getText(language->name));
    showLeague(match);

    fillText(m_pTextNeed[0], match.wood);
    fillText(m_pTextNeed[1], match.food);
    fillText(m_pTextNeed[2], match.iron_mine);
    // The captives are not shown: the line keeps its own text.
    fillText(m_pTextNeed[3]);

    const int distance = CHarborConfig::singleton()->getExpeditionDistance(match.start_x, match.start_y,
                                                                           match.defender_x, match.defender_y);
    makeDistanceRichText(m_pTextTime, distance, m_distanceLine);
    return distance;
}

// Writes the name as well, because only here is it known whether a league tag goes in front of it.
void MatchedPlayerPanel::showLeague(const MSG_MATCH_PLAYER_INFO& match)
{
    // A refill starts from no flag and no league lines, so that nothing of an earlier target stays.
    if (m_pNodeFlag)
        m_pNodeFlag->removeAllChildren();
    setString(m_pTextGuild, {});
    setString(m_pTextGuildpower, {});

    const bool hasLeague = !match.league_name.empty();
    safeVisible(m_pTextNoguild, !hasLeague);
    safeVisible(m_pPanelNoFlag, !hasLeague);
    safeVisible(m_pPanelFlag, hasLeague);
    if (!hasLeague) {
        fillText(m_pTextName, match.name);
        return;
    }
    // The effect is hung under the flag node, which is why removing that node's children above is
    // enough to take away an earlier flag.
    if (m_pNodeFlag)
        IEffect::createFromID(LeagueConfigManager::singleton()->getFlagEffID(match.league_banner), m_pNodeFlag);
    fillText(m_pTextGuild, match.league_name);
    fillText(m_pTextGuildpower, match.league_power);
    fillText(m_pTextName, taggedName(match.short_l_name, match.name));
}

// The distance is emptied on the rich line, as the label it replaces is hidden.
void MatchedPlayerPanel::clearAmounts()
{
    for (engine::Text* need : m_pTextNeed)
        setString(need, {});
    if (m_distanceLine)
        m_distanceLine->setString("");
}

// This is not the look of a player without a league: there m_pTextNoguild shows together with
// m_pPanelNoFlag, while here the text is hidden and only the panel stays.
void MatchedPlayerPanel::clear()
{
    clearAmounts();
    setString(m_pTextName, {});
    setString(m_pTextPower, {});
    setString(m_pTextLanguage, {});
    safeVisible(m_pImageHero, false);
    safeVisible(m_pHerohead, false);
    safeVisible(m_pTextNoguild, false);
    safeVisible(m_pPanelFlag, false);
    safeVisible(m_pPanelNoFlag, true);
}
