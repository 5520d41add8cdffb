/*
 * Draws one rally of the war list. The attack and defence cells build a title, decide whether a
 * side can be joined and hand this to initController, which stores the record, fills both sides
 * and ends with initTitle. There the server time picks gathering, marching or neither; the end of
 * the gathering calls initTitle again, and the end of the march asks the open war list to redraw.
 * The two cells set their backgrounds, icons and tap handlers after initController returns.
 */
#include "UI/league/war/LeagueWarRallyCell.h"

#include "Engine/actions/Actions.h"
#include "Engine/widgets/Button.h"
#include "Engine/widgets/ImageView.h"
#include "Engine/widgets/ListView.h"
#include "Engine/widgets/LoadingBar.h"
#include "Engine/widgets/Text.h"
#include "UI/common/item/CItemViewUI.h"
#include "UI/framework/UIManager.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/framework/actions/CCustomTextAction.h"
#include "UI/framework/actions/CLoadingBarProgressAction.h"
#include "UI/league/war/DominionDefenceUI.h"
#include "UI/league/war/LeagueWarPlayerLook.h"
#include "UI/league/war/LeagueWarRallyJoinUI.h"
#include "UI/league/war/LeagueWarRallyUI.h"
#include "app/frame/CContinualRunner.h"
#include "base/Formatting.h"
#include "base/SSTimer.h"
#include "base/Saturate.h"
#include "config/city/CCityPlusConfig.h"
#include "config/display/CModelConfig.h"
#include "config/dominion/CDominionConfig.h"
#include "config/dominion/DominionInfomationConfig.h"
#include "config/map/CClientMapConfig.h"
#include "config/map/CHarborConfig.h"
#include "config/text/TextConfigManager.h"
#include "data/league/LeagueDataManager.h"
#include "data/player/PlayerUser.h"
#include "map/world/PackedTile.h"
#include "map/world/RurerevMap.h"

#include <cmath>

namespace {

uint64_t me()
{
    return static_cast<uint64_t>(GetMainPlayer()->getJovID());
}

bool isMemberOrMe(uint64_t id)
{
    return id == me() || LeagueDataManager::singleton()->isMember(id);
}

// Adds up heroes, not players: players with 5, 3 and 2 heroes give 10, or 5 with the first
// skipped. An empty list gives 0 either way.
int heroCount(const std::vector<SLeagueBattlePlayerInfo>& players, bool skipFirst)
{
    int count = 0;
    for (size_t i = skipFirst ? 1 : 0; i < players.size(); ++i)
        count += static_cast<int>(players[i].heroes.size());
    return count;
}

// A member of the player's league carries the tag from the local league data, anyone else the tag
// that came with the record.
SSString nameWithTag(const SLeagueBattlePlayerInfo& player, const std::string& recordTag, bool npcLookup)
{
    const LeagueWarPlayerLook look = npcLookup ? leagueWarPlayerLook(player.playerId, player.name, player.head)
                                               : LeagueWarPlayerLook{.name = SSString(player.name), .portrait = {}};
    const std::string tag = LeagueDataManager::singleton()->isMember(player.playerId)
                                ? LeagueDataManager::singleton()->getLeagueInfo().shortName
                                : recordTag;
    return withLeagueTag(tag, look.name);
}

/// Asks for a redraw of the war list in the next runner pass, if it is open.
void postWarListRefresh()
{
    if (LeagueWarRallyUI* list = LeagueWarRallyUI::_getDialog())
        CContinualRunner::singleton()->PostHostEvent(list, [] {
            // Asked for again, since the window can close before the runner gets to the event.
            if (LeagueWarRallyUI* open = LeagueWarRallyUI::_getDialog())
                open->refreshData(false);
        });
}

} // namespace

void LeagueWarRallyCell::bindController(const Finder& find, const BindByName&, const BindByPtr&)
{
    find(m_pLayerBar, "m_pLayerBar");
    find(m_pTextTime, "m_pTextTime");
    find(m_pTimeBar, "m_pTimeBar");
    find(m_pTextTitle, "m_pTextTitle");
    find(m_pTextDistance, "m_pTextDistance");
    find(m_pTextName, "m_pTextName");
    find(m_pPanelNpc_City, "m_pPanelNpc_City");
    find(m_pImageCastle, "m_pImageCastle");
    find(m_pImgDomType, "m_pImgDomType");
    find(m_pTextCoordinate, "m_pTextCoordinate");
    find(m_pLayerAttatk_play, "m_pLayerAttatk_play");
    find(m_pImgAttack_play_Head, "m_pImgAttack_play_Head");
    find(m_pImgPlay_City, "m_pImgPlay_City");
    find(m_pTextAttack_play, "m_pTextAttack_play");
    find(m_pTextCoordinate_play, "m_pTextCoordinate_play");
    find(m_pLayerTitleAttack, "m_pLayerTitleAttack");
    find(m_pImgAttack_bg, "m_pImgAttack_bg");
    find(m_pLayerTitleDef, "m_pLayerTitleDef");
    find(m_pImgDef_bg, "m_pImgDef_bg");
    find(m_pListView_attack, "m_pListView_attack");
    find(m_pListView_def, "m_pListView_def");
    find(m_pBtnAddAttack, "m_pBtnAddAttack");
    find(m_pImgAddAttack, "m_pImgAddAttack");
    find(m_pImgInfoAttack, "m_pImgInfoAttack");
    find(m_pBtnAddDef, "m_pBtnAddDef");
    find(m_pImgAddDef, "m_pImgAddDef");
    find(m_pImgInfoDef, "m_pImgInfoDef");
    find(m_pTextLine_atk, "m_pTextLine_atk");
    find(m_pTextPlayers_atk, "m_pTextPlayers_atk");
    find(m_pTextAttack, "m_pTextAttack");
    find(m_pTextLine_def, "m_pTextLine_def");
    find(m_pTextPlayers_def, "m_pTextPlayers_def");
    find(m_pTextDefense, "m_pTextDefense");
    find(m_pTextFog_atk, "m_pTextFog_atk");
    find(m_pTextFog_def, "m_pTextFog_def");
    safeVisible(m_pImgAddAttack, true);
    safeVisible(m_pImgInfoAttack, false);
    safeVisible(m_pImgAddDef, true);
    safeVisible(m_pImgInfoDef, false);
    // The layout's sample entry becomes the template that addEntry clones. It is stored before it
    // leaves its parent, so that the removal does not end the last hold on it. Its picture is kept
    // for entries that must not show a player.
    if (auto* entry = find.get<engine::Widget>("m_pCellHero")) {
        m_entryTemplate = entry;
        entry->removeFromParent(false);
        entry->setVisible(false);
        if (auto* portrait = dynamic_cast<engine::ImageView*>(entry->findDescendant("m_pCellImageHero")))
            m_hiddenPicture = portrait->getPicture();
        if (auto* fog = entry->findDescendant("m_pImgfog"))
            fog->setVisible(false);
    }
    // Two widths serve both lists: the full one, and one that ends at the left edge of the attack
    // side's add button.
    if (m_pListView_attack) {
        m_fullWidth = m_pListView_attack->getContentSize().width;
        m_narrowWidth = m_fullWidth;
        if (m_pBtnAddAttack && m_pBtnAddAttack->getParent()) {
            // The button and the list may have different parents, so the edge goes through world
            // space. A button centred at 560 and 80 wide has its edge at 520; in list coordinates
            // that becomes the narrow width, capped at the full one.
            const engine::Vec2 world = m_pBtnAddAttack->getParent()->convertToWorldSpace(
                {m_pBtnAddAttack->getPositionX() - m_pBtnAddAttack->getContentSize().width / 2, 0});
            m_narrowWidth = std::min(m_fullWidth, m_pListView_attack->convertToNodeSpace(world).x);
        }
    }
    for (engine::ListView* list : {m_pListView_attack, m_pListView_def})
        if (list)
            list->removeAllItems();
}

// The first attacker alone decides. A record without attackers counts as a foreign rally.
bool LeagueWarRallyCell::isOurs() const
{
    return !m_record.attackers.empty() && isMemberOrMe(m_record.attackers.front().playerId);
}

// Clones the template, dresses the clone and appends it to the list. A null player gives the
// hidden picture. The result is null if the template, the list or the clone is missing.
engine::Widget* LeagueWarRallyCell::addEntry(engine::ListView* list, const SLeagueBattlePlayerInfo* player, bool own,
                                             bool fog, bool npcLookup)
{
    if (!m_entryTemplate || !list)
        return nullptr;
    engine::Widget* entry = engine::cloneOf(m_entryTemplate.get());
    if (!entry)
        return nullptr;
    safeVisible(entry->findDescendant("m_pCellImgBox"), own);
    safeVisible(entry->findDescendant("m_pImgfog"), fog);
    if (auto* portrait = dynamic_cast<engine::ImageView*>(entry->findDescendant("m_pCellImageHero"))) {
        std::string picture = m_hiddenPicture;
        // Without the lookup the id is capped just below kNpcLeagueIdOffset, which makes
        // leagueWarPlayerLook go by the head number. An id of offset + 3 becomes offset - 1, and
        // no league row is read.
        if (player)
            picture = npcLookup ? leagueWarPlayerLook(player->playerId, player->name, player->head).portrait
                                : leagueWarPlayerLook(std::min(player->playerId, kNpcLeagueIdOffset - 1), player->name,
                                                      player->head)
                                      .portrait;
        setPicture(portrait, picture);
    }
    entry->setVisible(true);
    list->pushBackItem(entry);
    return entry;
}

// Adds an entry in place of the players held back. A tap shows the first item listed under
// kHidingBoost, anchored at the entry; without such an item nothing opens.
void LeagueWarRallyCell::addHiddenEntry(engine::ListView* list)
{
    engine::Widget* entry = addEntry(list, nullptr, false, false, false);
    if (!entry)
        return;
    entry->setTouchEnabled(true);
    entry->onClick([entry] {
        const CityPlus* boost = CCityPlusConfig::singleton()->getCityPlusData(kHidingBoost);
        if (!boost || boost->items.empty())
            return;
        CItemViewUI::showUI(false, {.itemId = boost->items.front().ItemId, .anchor = entry});
    });
}

// Takes the players by value, because their order is changed for display while the record keeps
// its own.
void LeagueWarRallyCell::fillEntries(engine::ListView* list, std::vector<SLeagueBattlePlayerInfo> players, bool hidden,
                                     bool hiddenStops, bool fogOnFirst, bool npcLookup)
{
    if (!list)
        return;
    list->removeAllItems();
    const auto mine = std::find_if(players.begin(), players.end(),
                                   [](const SLeagueBattlePlayerInfo& p) { return p.playerId == me(); });
    // Moves the player to second place by a swap: A, B, C, me becomes A, me, C, B. At index 0 or 1
    // he stays where he is.
    if (mine != players.end() && mine - players.begin() >= 2)
        std::iter_swap(players.begin() + 1, mine);
    for (size_t i = 0; i < players.size(); ++i) {
        addEntry(list, &players[i], players[i].playerId == me(), fogOnFirst && i == 0 && hidden, npcLookup);
        // A side to be concealed lists one real entry and one hidden entry, whatever its size, so
        // the list does not tell how many take part. With no players at all there is no hidden
        // entry either.
        if (hidden && hiddenStops) {
            addHiddenEntry(list);
            break;
        }
    }
}

void LeagueWarRallyCell::initController(const ClientLeagueBuildupBattleSyncInfo& record, const SSString& title,
                                        bool attackJoinable, bool defenceJoinable)
{
    // Stored first: isOurs, the defence cell's checkAttackTime and the callback of initTitle read
    // the member, not the parameter.
    m_record = record;
    const uint32_t now = SSTimer::getServerTime();
    const bool ours = isOurs();
    const bool territory = record.kind == EDefendType::Dominion;

    const int attackHeroes = heroCount(record.attackers, false);
    // The hidden flag works against the other party: an own rally still shows its attackers'
    // numbers, and a foreign one the defenders' numbers below. The hero limit stays readable in
    // both cases.
    if (!ours && record.attackerSide.hidden) {
        fillText(m_pTextPlayers_atk, "?", record.attackerHeroLimit);
        fillText(m_pTextLine_atk, "?");
    } else {
        fillText(m_pTextPlayers_atk, attackHeroes, record.attackerHeroLimit);
        fillText(m_pTextLine_atk, static_cast<int>(record.attackers.size()));
    }
    // Outside a territory the first defender's heroes are left out: 5 and 3 heroes count as 3, on
    // a territory as 8. The number of lines below still includes him.
    const int defenceHeroes = heroCount(record.defenders, !territory);
    if (ours && record.defenderSide.hidden) {
        fillText(m_pTextPlayers_def, "?", record.defenderHeroLimit);
        fillText(m_pTextLine_def, "?");
    } else {
        fillText(m_pTextPlayers_def, defenceHeroes, record.defenderHeroLimit);
        fillText(m_pTextLine_def, static_cast<int>(record.defenders.size()));
    }

    if (!record.attackers.empty())
        fillText(m_pTextAttack, nameWithTag(record.attackers.front(), record.attackerSide.shortName, true));
    runShowLongTextAction(m_pTextAttack);
    fillText(m_pTextDefense, record.defenders.empty()
                                 ? SSString()
                                 : nameWithTag(record.defenders.front(), record.defenderSide.shortName, true));
    runShowLongTextAction(m_pTextDefense);

    // What depends on the kind of target is hidden first, so that filling the cell again leaves no
    // part of the earlier record on show.
    safeVisible(m_pLayerAttatk_play, false);
    safeVisible(m_pPanelNpc_City, false);
    // The power's row goes with the city's picture.
    safeVisible(m_pTextAttack_play ? m_pTextAttack_play->getParent() : nullptr, !territory);
    safeVisible(m_pTextCoordinate, false);
    safeVisible(m_pTextCoordinate_play, false);
    // defenderPosition has two meanings: the territory's number here, a packed tile for the other
    // kinds.
    const DominionInfo* row =
        territory ? CDominionConfig::singleton()->getConfig(static_cast<int>(record.defenderPosition)) : nullptr;
    engine::Text* coordinate = nullptr;
    if (territory) {
        // A territory that the table lacks has no picture to show.
        if (row) {
            setPicture(m_pImageCastle, row->Icon);
            safeVisible(m_pImgDomType, true);
            if (const char* icon = DominionInfomationConfig::singleton()->getLvIcon(row->Lv))
                setPicture(m_pImgDomType, icon);
        }
        safeVisible(m_pPanelNpc_City, true);
        coordinate = m_pTextCoordinate;
    } else {
        // Any kind but a territory is drawn as a city.
        const std::vector<SLeagueBattlePlayerInfo>& opposing = ours ? record.defenders : record.attackers;
        // Portrait, castle picture and power belong to the opposite party: the target for an own
        // rally, the attacker for a foreign one.
        const LeagueBattleSide& side = ours ? record.defenderSide : record.attackerSide;
        if (!opposing.empty()) {
            const LeagueWarPlayerLook look =
                leagueWarPlayerLook(opposing.front().playerId, opposing.front().name, opposing.front().head);
            if (!look.portrait.empty())
                setPicture(m_pImgAttack_play_Head, look.portrait);
        }
        const ClientMapCastleInfo* castle =
            CClientMapConfig::singleton()->getCastleInfo(static_cast<int>(side.castleLevel));
        if (const SceneModelInfo* model = castle ? CModelConfig::singleton()->getCastleInfo(castle->model) : nullptr)
            setPicture(m_pImgPlay_City, model->ImageFile);
        // Formatted into a string: a power of 10^12 and more still shows whole.
        setString(m_pTextAttack_play, FormatThousandsSeparator(side.power));
        safeVisible(m_pLayerAttatk_play, true);
        coordinate = m_pTextCoordinate_play;
    }

    const bool hideAttackers = !ours && record.attackerSide.hidden;
    // An own hidden side is listed in full with fog on its first entry; a foreign hidden one is
    // cut short after one player.
    fillEntries(m_pListView_attack, record.attackers, record.attackerSide.hidden, hideAttackers, ours, true);
    const bool attackButton = attackJoinable && checkAttackTime(now);
    safeVisible(m_pBtnAddAttack, attackButton);
    // The list gives up the button's space while the button shows and takes the full width back
    // otherwise.
    if (m_pListView_attack)
        m_pListView_attack->setContentSize(
            {attackButton ? m_narrowWidth : m_fullWidth, m_pListView_attack->getContentSize().height});
    safeVisible(m_pTextFog_atk, hideAttackers);

    const bool hideDefenders = ours && record.defenderSide.hidden;
    // These portraits go by head number, even for ids from the offset on.
    fillEntries(m_pListView_def, record.defenders, record.defenderSide.hidden, hideDefenders, !ours, false);
    // Subtracting before the unsigned comparison lets a time of 0 wrap to 4294967295 and so stay
    // joinable. A time of 1000 passes at 999 and fails at 1000.
    const bool defenceButton = defenceJoinable && static_cast<uint32_t>(record.arrivalTime) - 1 >= now;
    safeVisible(m_pBtnAddDef, defenceButton);
    if (m_pListView_def)
        m_pListView_def->setContentSize(
            {defenceButton ? m_narrowWidth : m_fullWidth, m_pListView_def->getContentSize().height});
    safeVisible(m_pTextFog_def, hideDefenders);

    const int realm = record.defenderSide.serverId != 0 ? record.defenderSide.serverId : GetMainPlayer()->getServerId();
    SSString name;
    int x = PackedTile::of(record.defenderPosition).x;
    int y = PackedTile::of(record.defenderPosition).y;
    if (row) {
        name = TextConfigManager::singleton()->getText(row->TID);
        x = row->x;
        y = row->y;
    } else if (!record.defenders.empty()) {
        name = SSString(record.defenders.front().name);
    }
    if (row || !record.defenders.empty())
        setString(m_pTextName, name);

    // Straight-line distance: 3 across and 4 down give 5. Between different servers the expedition
    // distance of the harbor config takes its place.
    float distance = std::hypot(static_cast<float>(x - record.attackerX), static_cast<float>(y - record.attackerY));
    if (record.attackerSide.serverId != record.defenderSide.serverId)
        distance = static_cast<float>(
            CHarborConfig::singleton()->getExpeditionDistance(record.attackerX, record.attackerY, x, y));
    fillText(m_pTextDistance, saturate(distance));

    if (coordinate) {
        safeVisible(coordinate, true);
        setText(coordinate, "map_coordinates", realm, x, y);
        coordinate->setTouchEnabled(true);
        // The handler keeps copies of the place, so it needs neither the record nor the cell's
        // fields. The auto-close dialogs are closed even when there is no map.
        coordinate->onClick([realm, x, y] {
            if (RurerevMap* map = RurerevMap::getInstance())
                map->focusFromUI(realm, static_cast<float>(x), static_cast<float>(y), false);
            UIManager::singleton()->closeAllAutoCloseDialog(false);
        });
    }
    initTitle(record, title);
}

// Shows the phase that the record is in at this moment. It is called by initController and again
// by its own countdown when the gathering ends, so it must cope with actions already started.
void LeagueWarRallyCell::initTitle(const ClientLeagueBuildupBattleSyncInfo& record, const SSString& title)
{
    if (!m_pLayerBar)
        return;
    safeVisible(m_pLayerBar, true);
    const uint32_t now = SSTimer::getServerTime();
    const auto gatherEnd = static_cast<uint32_t>(record.gatherEnd);
    const auto battleTime = static_cast<uint32_t>(record.arrivalTime);
    // A redraw replaces the countdown and the bar of the one before.
    if (m_pTextTime)
        m_pTextTime->stopAllActions();
    if (m_pTimeBar)
        m_pTimeBar->stopAllActions();
    // Writes the text at once and keeps it going for the remaining seconds; `after` is optional
    // and runs when the time is up. The action holds the bare textId pointer, so callers must pass
    // text that lives on, such as a literal.
    const auto countdown = [this](const char* textId, uint32_t remaining, engine::Action* after) {
        if (!m_pTextTime)
            return;
        setText(m_pTextTime, textId, FormateTimeTrim(remaining, 3));
        std::vector<engine::Action*> steps{CCustomTextAction::create(remaining, [textId, remaining](float elapsed) {
            // Clamped against a late update: 61 seconds gone of 60 shows 0 and not a wrapped
            // number.
            const auto gone = saturate<uint32_t>(elapsed);
            return tableText(textId, FormateTimeTrim(gone < remaining ? remaining - gone : 0, 3));
        })};
        if (after)
            steps.push_back(after);
        m_pTextTime->runAction(engine::act::sequence(steps));
    };
    if (gatherEnd != 0 && now < gatherEnd) {
        const uint32_t remaining = gatherEnd - now;
        const int total = LeagueDataManager::getBuildupTimeFromType(record.gatherChoice, record.kind);
        countdown("expedition_aggregation_time", remaining, engine::act::call([this, title] {
                      // If the battle time has passed as well, or is 0, the entries go too; the
                      // call below then hides the bar.
                      if (SSTimer::getServerTime() >= static_cast<uint32_t>(m_record.arrivalTime)) {
                          for (engine::ListView* list : {m_pListView_attack, m_pListView_def})
                              if (list)
                                  list->removeAllItems();
                      }
                      initTitle(m_record, title);
                  }));
        // With a total of 600 and 150 remaining the bar starts at 75 and fills in 150 seconds; a
        // total of 0 starts it at 0.
        if (m_pTimeBar) {
            const float from =
                total > 0 ? 100.0f - static_cast<float>(remaining) / static_cast<float>(total) * 100.0f : 0.0f;
            m_pTimeBar->runAction(CLoadingBarProgressAction::create(from, 100, remaining));
        }
    } else if (battleTime != 0 && now < battleTime) {
        const uint32_t remaining = battleTime - now;
        countdown("expedition_march_time", remaining, nullptr);
        if (m_pTimeBar) {
            // The march is taken to begin when the gathering ends. Gathering until 1000, battle at
            // 1300 and now 1100 leave 200 of 300, so the bar starts at about 33.
            const uint32_t length = battleTime - gatherEnd;
            const float from =
                length > 0 ? 100.0f - static_cast<float>(remaining) / static_cast<float>(length) * 100.0f : 0.0f;
            // In this phase the redraw hangs on the bar and not on the countdown, which gets no
            // follow-up.
            m_pTimeBar->runAction(engine::act::sequence({CLoadingBarProgressAction::create(from, 100, remaining),
                                                         engine::act::call([] { postWarListRefresh(); })}));
        }
    } else {
        safeVisible(m_pLayerBar, false);
    }
    setString(m_pTextTitle, title);
}

void LeagueWarRallyCellAttack::initData(const ClientLeagueBuildupBattleSyncInfo& record)
{
    SSString title;
    // Inside one server the revenge flag is not looked at; between two servers it picks the title
    // with the revenge value.
    if (record.attackerSide.serverId == record.defenderSide.serverId)
        title = tableText("guild_war_type_massa");
    else if (record.isRevenge)
        title = tableText("guild_war_type_revengemasatk1", std::to_string(record.revengeValue));
    else
        title = tableText("guild_war_type_AggregaAtk");
    initController(record, title, true, false);
    safeVisible(m_pLayerTitleAttack, true);
    safeVisible(m_pImgAttack_bg, true);
    safeVisible(m_pLayerTitleDef, false);
    safeVisible(m_pImgDef_bg, false);
    // The handler keeps the battle's id and looks the rally up at the tap, because it may have
    // ended since the cell was drawn; then the tap does nothing.
    if (m_pBtnAddAttack)
        m_pBtnAddAttack->onClick([id = record.battleId] {
            if (!LeagueDataManager::singleton()->getRallyBattleInfo(id))
                return;
            const auto open = [id] { LeagueWarRallyJoinUI::showUI(false, {.rallyId = id}); };
            if (RurerevMap* map = RurerevMap::getInstance())
                map->checkProtect(open);
            else
                open();
        });
    // After the gathering the button changes its icon from add to info but keeps its handler. An
    // end time of 0 counts as still gathering.
    const auto gatherEnd = static_cast<uint32_t>(record.gatherEnd);
    const bool over = gatherEnd != 0 && SSTimer::getServerTime() >= gatherEnd;
    safeVisible(m_pImgAddAttack, !over);
    safeVisible(m_pImgInfoAttack, over);
}

bool LeagueWarRallyCellDefence::checkAttackTime(unsigned long now)
{
    // Unsigned 32-bit on purpose: a rally without a battle time stays joinable.
    return static_cast<uint32_t>(m_record.arrivalTime) - 1 >= static_cast<uint32_t>(now);
}

void LeagueWarRallyCellDefence::initData(const ClientLeagueBuildupBattleSyncInfo& record)
{
    const bool territory = record.kind == EDefendType::Dominion;
    const bool mine = std::any_of(record.defenders.begin(), record.defenders.end(),
                                  [](const SLeagueBattlePlayerInfo& p) { return p.playerId == me(); });
    // Someone already among the defenders keeps the button when the places are full; with 10
    // heroes at a limit of 10, others do not get it. The heroes are counted as in initController,
    // without the first defender outside a territory.
    const bool joinable = mine || heroCount(record.defenders, !territory) < record.defenderHeroLimit;
    SSString title =
        tableText(record.attackerSide.serverId == record.defenderSide.serverId ? "guild_war_type_massd"
                                                                               : "guild_war_type_AggregaDef");
    initController(record, title, false, joinable);
    safeVisible(m_pLayerTitleAttack, false);
    safeVisible(m_pImgAttack_bg, false);
    safeVisible(m_pLayerTitleDef, true);
    safeVisible(m_pImgDef_bg, true);
    if (joinable && m_pBtnAddDef)
        m_pBtnAddDef->onClick([id = record.battleId, territory, dominionId = record.defenderPosition] {
            if (!LeagueDataManager::singleton()->getRallyBattleInfo(id))
                return;
            // Outside a territory the tap goes straight to the join dialog; a territory opens its
            // own dialog by number, through the map's protection check if there is a map.
            if (!territory) {
                LeagueWarRallyJoinUI::showUI(false, {.rallyId = id});
                return;
            }
            const auto open = [dominionId] { DominionDefenceUI::showUI(false, {.dominionId = dominionId}); };
            if (RurerevMap* map = RurerevMap::getInstance())
                map->checkProtect(open);
            else
                open();
        });
    // The name of a computer attacker can carry two numbers: "3,10;" loses its semicolon and
    // splits at the comma into 3 and 10. A name without a comma leaves the title alone.
    if (!record.attackers.empty() && record.attackers.front().isNpc()) {
        std::string name = record.attackers.front().name;
        if (!name.empty() && name.back() == ';')
            name.pop_back();
        const size_t comma = name.find(',');
        if (comma != std::string::npos) {
            const int first = std::atoi(name.substr(0, comma).c_str());
            const int second = std::atoi(name.substr(comma + 1).c_str());
            // initController has already written the plain title, so the longer one has to be put
            // in after it.
            title = SSString(title.AsStdString() + tableText("third_party_attack_wave1", first, second).AsStdString());
            setString(m_pTextTitle, title);
        }
    }
}
