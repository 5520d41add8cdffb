/*
 * Shows one territory battle as a table row and keeps it up to date while it is visible. initData
 * copies the battle, resets the row and then fills in the attacker, the defender and the time. The
 * countdown and the step at its end run as actions on the row's own text nodes, so refilling the
 * row has to stop them first. Taps read the stored copy to move the map.
 */
#include "UI/dominion/trend/CWorldTrendDetailUI.h"

#include "Engine/actions/Actions.h"
#include "Engine/widgets/ImageView.h"
#include "Engine/widgets/Text.h"
#include "UI/dominion/trend/CWorldTrendUI.h"
#include "UI/framework/UIManager.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/framework/actions/CTimeTextCounterAction.h"
#include "base/Formatting.h"
#include "base/SSTimer.h"
#include "base/ValueParsing.h"
#include "config/dominion/CDominionConfig.h"
#include "config/dominion/CDominionNpcConfig.h"
#include "config/dominion/DominionInfomationConfig.h"
#include "config/text/TextConfigManager.h"
#include "data/player/PlayerUser.h"
#include "map/world/RurerevMap.h"

namespace {

/// Days, hours, minutes and seconds, as the countdowns of the territories show them.
constexpr unsigned kCountdownParts = 3;
constexpr int kAttackerNameWidth = 10;

// Subtracting the offset leaves the config key: an id of kNpcForceOffset + 7 looks up row 7. A
// remainder of 0xFFFFFFFF becomes -1 and is widened with its sign, so it looks up the 64-bit form
// of -1 rather than 4294967295. Callers check isNpcLeague first and handle a null row.
const DominionNpcConfigData* npcOf(uint64_t leagueId)
{
    // The computer's leagues are keyed by the rest of the id, read as a signed 32-bit number.
    const auto key = static_cast<int32_t>(leagueId - LeagueForce::kNpcForceOffset);
    return CDominionNpcConfig::singleton()->getinfo(static_cast<uint64_t>(static_cast<int64_t>(key)));
}

bool isNpcLeague(uint64_t leagueId)
{
    return leagueId >= LeagueForce::kNpcForceOffset;
}

void focusMap(int x, int y)
{
    // Without a main player there is no server id to aim the map at, so this returns before any
    // dialog is closed.
    const PlayerUser* player = GetMainPlayer();
    if (!player)
        return;
    UIManager::singleton()->closeAllAutoCloseDialog(false);
    if (RurerevMap* map = RurerevMap::getInstance())
        map->focusFromUI(player->getServerId(), static_cast<float>(x), static_cast<float>(y), false);
}

} // namespace

CWorldTrendDetailUI* CWorldTrendDetailUI::createCell()
{
    return createFromFile<CWorldTrendDetailUI>("ui/ui5_world_trend_1.csb");
}

void CWorldTrendDetailUI::bindController(const Finder& find, const BindByName& onClick, const BindByPtr&)
{
    find(m_pTextDef, "m_pTextDef");
    find(m_pTextName, "m_pTextName");
    find(m_pTextAtk, "m_pTextAtk");
    find(m_pImgBg, "m_pImgBg");
    find(m_pImgKing, "m_pImgKing");
    find(m_pTextTime, "m_pTextTime");
    find(m_pTextTiming, "m_pTextTiming");
    find(m_pImageTime, "m_pImageTime");
    find(m_pTextFrequency, "m_pTextFrequency");
    // The formats are read here, while the labels still hold the layout's own texts; initData
    // later writes over them.
    m_defFormat = ownTextId(m_pTextDef);
    m_atkFormat = ownTextId(m_pTextAtk);
    safeVisible(m_pTextFrequency, false);
    onClick("m_pTextDef", [this] { onClickTextJumpToDominion(); });
    onClick("m_pTextName", [this] { onClickTextJumpToDominion(); });
    onClick("m_pTextAtk", [this] { onClickJumpAttackCity(); });
}

void CWorldTrendDetailUI::initData(const SDominionBattleInfoBase& battle)
{
    // The copy outlives the caller's list entry, and the tap handlers and the time display read
    // from it.
    m_battle = battle;
    // A reused row starts again from what a new one shows.
    for (engine::Node* node : {static_cast<engine::Node*>(m_pTextTime), static_cast<engine::Node*>(m_pTextTiming)}) {
        // A step left from the previous battle would otherwise fire in the new one, turning it to
        // the fighting text or asking for the list too early.
        if (node)
            node->stopAllActions();
    }
    safeVisible(m_pTextTime, true);
    safeVisible(m_pImageTime, true);
    safeVisible(m_pTextFrequency, false);
    safeVisible(m_pImgBg, false);

    const DominionInfo* dominion = CDominionConfig::singleton()->getConfig(static_cast<int>(battle.dominionId));
    if (!dominion)
        return;
    // The trend picture is preferred, with the territory's general icon used when that field is
    // empty.
    setPicture(m_pImgBg, dominion->IconWorldtrend.empty() ? dominion->Icon : dominion->IconWorldtrend);
    safeVisible(m_pImgBg, true);
    if (const char* level = DominionInfomationConfig::singleton()->getLvIcon(dominion->Lv))
        setPicture(m_pImgKing, level);
    const std::string name = tableText(dominion->TID).AsStdString();
    setText(m_pTextDef, m_defFormat, name);
    showAttacker();
    showDefender(name);
    showTime();
    runShowLongTextAction(m_pTextTiming);
}

void CWorldTrendDetailUI::showAttacker()
{
    // attackerExtra has two meanings: for a player league it is text placed before the name, for a
    // computer league a list of numbers.
    const bool npc = isNpcLeague(m_battle.attackerId);
    if (m_pTextAtk) {
        if (!npc) {
            setText(m_pTextAtk, m_atkFormat, m_battle.attackerExtra,
                    mathValueOmit(m_battle.attackerName.c_str(), kAttackerNameWidth, 2));
        } else if (const DominionNpcConfigData* row = npcOf(m_battle.attackerId)) {
            setText(m_pTextAtk, "war_info_text_1", tableText(row->LeagueName));
        }
    }
    if (npc && !m_battle.attackerExtra.empty()) {
        std::vector<int> waves;
        convertStringToValueVec(m_battle.attackerExtra, waves);
        // Both numbers are needed for the text. A list of 2 and 5 passes 2 and 5 in that order; a
        // shorter list leaves the label hidden, as initData set it.
        if (waves.size() >= 2) {
            setText(m_pTextFrequency, "third_party_attack_wave1", waves[0], waves[1]);
            safeVisible(m_pTextFrequency, true);
        }
    }
}

void CWorldTrendDetailUI::showDefender(const std::string& dominionName)
{
    // A computer defender takes precedence over a name, and the territory's own name stands in
    // when neither is given.
    if (m_battle.defenderNpc != 0) {
        if (const DominionNpcConfigData* row = CDominionNpcConfig::singleton()->getinfo(m_battle.defenderNpc))
            setText(m_pTextName, "war_info_name_1", tableText(row->LeagueName));
    } else if (!m_battle.defenderName.empty()) {
        setText(m_pTextName, "war_info_name", m_battle.defenderName);
    } else {
        setText(m_pTextName, "war_info_npc", dominionName);
    }
}

void CWorldTrendDetailUI::showTime()
{
    // A battle time of zero means the fight is on, so no countdown is started.
    if (m_battle.battleTime == 0) {
        setFightingText();
        return;
    }
    const bool onTheWay = m_battle.onTheWay != 0;
    setText(m_pTextTiming, onTheWay ? "war_info_time_go" : "war_info_time_to");
    if (!m_pTextTime || !m_pTextTiming)
        return;
    // Both times are made signed before subtracting, since a battle time already past would wrap
    // round to a huge unsigned value. With a battle at 1000 and the server at 1010, left is -10
    // and remaining becomes 1, so the closing step still runs a second later.
    const int64_t left = static_cast<int64_t>(m_battle.battleTime) - static_cast<int64_t>(SSTimer::getServerTime());
    const auto remaining = static_cast<uint32_t>(std::max<int64_t>(left, 1));
    const TextInfo format = TextConfigManager::singleton()->getConfig("war_info_time");
    setStyledText(m_pTextTime, format, format.text);
    m_pTextTime->runAction(
        CTimeTextCounterAction::create(format.text, static_cast<int>(remaining), 0, kCountdownParts));

    // The limit is one second short of five days: 431999 seconds still schedules a step, 432000
    // does not.
    if (remaining > kLongestScheduledSeconds)
        return;
    using namespace engine::act;
    // An attack on its way with 60 seconds left asks for the battles again after 63. Any other
    // battle switches its own text after 60, without a request.
    if (onTheWay) {
        m_pTextTiming->runAction(
            sequence({delay(remaining + kRefreshAfterArrivalSeconds), call([] { CWorldTrendUI::requestBattles(); })}));
    } else {
        m_pTextTiming->runAction(sequence({delay(remaining), call([this] { setFightingText(); })}));
    }
}

// Also reached from the action scheduled in showTime. The time label and its image stay hidden
// until initData shows them again for the next battle.
void CWorldTrendDetailUI::setFightingText()
{
    safeVisible(m_pTextTime, false);
    safeVisible(m_pImageTime, false);
    setText(m_pTextTiming, "war_info_fight");
}

void CWorldTrendDetailUI::onClickTextJumpToDominion()
{
    const DominionInfo* dominion = CDominionConfig::singleton()->getConfig(static_cast<int>(m_battle.dominionId));
    if (dominion)
        focusMap(dominion->x, dominion->y);
}

void CWorldTrendDetailUI::onClickJumpAttackCity()
{
    focusMap(m_battle.attackerX, m_battle.attackerY);
}
