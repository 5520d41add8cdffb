/*
 * Fills one list row with a single march from attacker to defender. initData picks the attack or
 * the defence look by whether the attacker belongs to the player's league, then starts the
 * countdown and the bar if the march is still under way. When the bar is full it asks the open war
 * list to redraw. The places are kept in members, because the taps on the coordinate labels, set
 * up in bindController, read them later.
 */
#include "UI/league/war/LeagueWarNormalCell.h"

#include "Engine/actions/Actions.h"
#include "Engine/widgets/ImageView.h"
#include "Engine/widgets/LoadingBar.h"
#include "Engine/widgets/Text.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/framework/actions/CCustomTextAction.h"
#include "UI/framework/actions/CLoadingBarProgressAction.h"
#include "UI/league/war/LeagueWarPlayerLook.h"
#include "UI/league/war/LeagueWarRallyUI.h"
#include "app/frame/CContinualRunner.h"
#include "base/Formatting.h"
#include "base/SSTimer.h"
#include "base/Saturate.h"
#include "config/display/CLordHeadConfig.h"
#include "config/text/TextConfigManager.h"
#include "data/league/LeagueDataManager.h"
#include "data/player/PlayerUser.h"
#include "map/world/RurerevMap.h"

LeagueWarNormalCell* LeagueWarNormalCell::create(const ClientLeagueNormalBattleSyncInfo& record)
{
    auto* cell = createFromFile<LeagueWarNormalCell>(SC_UI_FILE_PATH);
    cell->initData(record);
    return cell;
}

void LeagueWarNormalCell::bindController(const Finder& find, const BindByName&, const BindByPtr&)
{
    find(m_pLoadingBar_2, "LoadingBar_2");
    find(m_pTextTime, "m_pTextTime");
    find(m_pTextRally, "m_pTextRally");
    find(m_pTextPlayers_atk, "m_pTextPlayers_atk");
    find(m_pTextPlayers_def, "m_pTextPlayers_def");
    find(m_pTextCoordinate_atk, "m_pTextCoordinate_atk");
    find(m_pTextCoordinate_def, "m_pTextCoordinate_def");
    find(m_pImgPlayers_atk, "m_pImgPlayers_atk");
    find(m_pImgPlayers_def, "m_pImgPlayers_def");
    find(m_pImgAttack, "m_pImgAttack");
    find(m_pLayerAttack, "m_pLayerAttack");
    find(m_pLayerTitleAttack, "m_pLayerTitleAttack");
    find(m_pImgDef, "m_pImgDef");
    find(m_pLayerDef, "m_pLayerDef");
    find(m_pLayerTitleDef, "m_pLayerTitleDef");
    // Reads the members at the moment of the tap and not when it is bound, so the handler stays
    // right after later calls of initData. Without a map the tap does nothing.
    const auto focus = [this](bool attacker) {
        return [this, attacker] {
            if (RurerevMap* map = RurerevMap::getInstance())
                map->focusFromUI(attacker ? m_attackerRealm : m_defenderRealm,
                                 static_cast<float>(attacker ? m_attackerX : m_defenderX),
                                 static_cast<float>(attacker ? m_attackerY : m_defenderY), false);
        };
    };
    for (const bool attacker : {true, false})
        if (engine::Text* label = attacker ? m_pTextCoordinate_atk : m_pTextCoordinate_def) {
            label->setTouchEnabled(true);
            label->onClick(focus(attacker));
        }
}

void LeagueWarNormalCell::initData(const ClientLeagueNormalBattleSyncInfo& record)
{
    const uint32_t now = SSTimer::getServerTime();
    const bool attacks = LeagueDataManager::singleton()->isMember(record.attacker.playerId);
    for (engine::Node* node : {m_pImgAttack, m_pLayerAttack, m_pLayerTitleAttack})
        safeVisible(node, attacks);
    for (engine::Node* node : {m_pImgDef, m_pLayerDef, m_pLayerTitleDef})
        safeVisible(node, !attacks);

    const TextConfigManager* texts = TextConfigManager::singleton();
    const TextInfo& coordinateStyle = texts->getConfig("general_coordinate_color");
    const bool sameRealm = record.attackerSide.serverId == record.defenderSide.serverId;
    // An attack inside one server gets the plain title, one on another server the revenge title
    // with its value or the expedition title. A defence looks at the servers alone.
    if (attacks) {
        if (sameRealm)
            setText(m_pTextRally, "guild_war_type_a");
        else if (record.isRevenge)
            setText(m_pTextRally, "guild_war_type_revengeaggreeatk1", SSStringForUI::fromVariant(record.revengeValue));
        else
            setText(m_pTextRally, "expedition_attack_text");
    } else {
        setText(m_pTextRally, sameRealm ? "guild_war_type_d" : "expedition_defense_text");
    }

    const auto arrival = static_cast<uint32_t>(record.arrivalTime);
    // Checking the order first keeps the unsigned subtraction from wrapping. An arrival time of 0
    // shows neither time nor bar.
    if (arrival != 0 && now < arrival) {
        const uint32_t remaining = arrival - now;
        safeVisible(m_pTextTime, true);
        safeVisible(m_pLoadingBar_2, true);
        if (m_pTextTime) {
            setText(m_pTextTime, "expedition_march_time", FormateTimeTrim(remaining, 3));
            // A countdown left from an earlier initData would go on writing into the same label.
            m_pTextTime->stopAllActions();
            // The text is worked out from the elapsed seconds, not counted down step by step. With
            // 90 remaining, 30 elapsed shows 60, and 95 elapsed shows 0 instead of a wrapped
            // number.
            m_pTextTime->runAction(CCustomTextAction::create(remaining, [remaining](float elapsed) {
                const auto gone = saturate<uint32_t>(elapsed);
                return tableText("expedition_march_time", FormateTimeTrim(gone < remaining ? remaining - gone : 0, 3));
            }));
        }
        // Without a start time the share already marched is unknown, so the bar is shown but not
        // moved.
        const auto start = static_cast<uint32_t>(record.marchStart);
        if (m_pLoadingBar_2 && start != 0) {
            m_pLoadingBar_2->stopAllActions();
            const uint32_t length = arrival - start;
            // The bar starts at the share already marched. With start 1000, arrival 1200 and now
            // 1050, 150 of 200 remain, so it runs from 25 to 100 in 150 seconds. A length of 0
            // starts at 0 and avoids the division.
            const float from =
                length > 0 ? 100.0f - static_cast<float>(remaining) / static_cast<float>(length) * 100.0f : 0.0f;
            m_pLoadingBar_2->runAction(
                engine::act::sequence({CLoadingBarProgressAction::create(from, 100, remaining), engine::act::call([] {
                                           // The redraw is posted so that it does not run inside
                                           // this bar's own action.
                                           if (LeagueWarRallyUI* list = LeagueWarRallyUI::_getDialog())
                                               CContinualRunner::singleton()->PostHostEvent(list, [] {
                                                   // Looked up again, since the window may have closed
                                                   // between the post and its run.
                                                   if (LeagueWarRallyUI* open = LeagueWarRallyUI::_getDialog())
                                                       open->refreshData(false);
                                               });
                                       })}));
        }
    } else {
        safeVisible(m_pTextTime, false);
        safeVisible(m_pLoadingBar_2, false);
    }

    const auto named = [](const LeagueBattleLord& lord, const std::string& tag) {
        return withLeagueTag(tag, SSString(lord.name));
    };
    setString(m_pTextPlayers_atk, named(record.attacker, record.attackerSide.shortName));
    setString(m_pTextPlayers_def, named(record.defender, record.defenderSide.shortName));
    runShowLongTextAction(m_pTextPlayers_atk);
    runShowLongTextAction(m_pTextPlayers_def);
    // A head number without a row leaves the picture as it was.
    if (const LordHeadInfo* head = CLordHeadConfig::singleton()->getHeadInfo(record.attacker.head))
        setPicture(m_pImgPlayers_atk, head->smallIcon);
    if (const LordHeadInfo* head = CLordHeadConfig::singleton()->getHeadInfo(record.defender.head))
        setPicture(m_pImgPlayers_def, head->smallIcon);

    const int own = GetMainPlayer()->getServerId();
    // A server id of 0 stands for the player's own server, so the labels and the map focus get
    // that one instead.
    m_attackerRealm = record.attackerSide.serverId != 0 ? record.attackerSide.serverId : own;
    m_defenderRealm = record.defenderSide.serverId != 0 ? record.defenderSide.serverId : own;
    m_attackerX = static_cast<uint16_t>(record.attacker.x);
    m_attackerY = static_cast<uint16_t>(record.attacker.y);
    m_defenderX = static_cast<uint16_t>(record.defender.x);
    m_defenderY = static_cast<uint16_t>(record.defender.y);
    // Written after the members it shows and before the styling below, which takes its text from
    // the label.
    setText(m_pTextCoordinate_atk, "map_coordinates", m_attackerRealm, m_attackerX, m_attackerY);
    setText(m_pTextCoordinate_def, "map_coordinates", m_defenderRealm, m_defenderX, m_defenderY);
    // The league's own side is drawn in the coordinate colour.
    if (engine::Text* own = attacks ? m_pTextCoordinate_atk : m_pTextCoordinate_def)
        setStyledText(own, coordinateStyle, SSString(shownText(own)));
}
