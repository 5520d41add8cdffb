/*
 * Runs the dialog of one league rally, seen from the attacking or the defending side. Opening it
 * picks the side from the first attacker's membership, and each refresh copies the rally record
 * into the dialog, then derives from it the countdown, the target panel, the buttons and the
 * player rows. March times are not taken from that record: a request goes out after a refresh, and
 * the reply is merged into the rows already listed. League events drive further refreshes or close
 * the dialog. Joining hands a dispatch callback to the hero selection, while leaving and removing
 * a player go through a confirmation first.
 */
#include "UI/league/war/LeagueWarRallyJoinUI.h"

#include "Engine/widgets/Button.h"
#include "Engine/widgets/ImageView.h"
#include "Engine/widgets/LoadingBar.h"
#include "Engine/widgets/TableView.h"
#include "Engine/widgets/Text.h"
#include "UI/framework/UIManager.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/framework/actions/CCustomTextAction.h"
#include "UI/framework/actions/CLoadingBarProgressAction.h"
#include "UI/framework/messagebox/CMessageBoxMgr.h"
#include "UI/framework/messagebox/MessageBoxParams.h"
#include "UI/framework/tips/CSystemTip.h"
#include "UI/league/war/LeagueWarPlayerLook.h"
#include "UI/league/war/LeagueWarRallyUI.h"
#include "UI/league/war/LeagueWarSpeedUpCell.h"
#include "UI/march/CMarchBackUI.h"
#include "UI/march/HeroExpeditionUI.h"
#include "UI/pve/PvpStanceUI.h"
#include "base/Formatting.h"
#include "base/SSTimer.h"
#include "base/Saturate.h"
#include "config/display/CModelConfig.h"
#include "config/dominion/CDominionConfig.h"
#include "config/dominion/CDominionPlaceConfig.h"
#include "config/dominion/DominionInfomationConfig.h"
#include "config/enums/MarchType.h"
#include "config/map/CClientMapConfig.h"
#include "config/text/TextConfigManager.h"
#include "data/league/LeagueDataManager.h"
#include "data/march/OwnMarchManager.h"
#include "data/player/PlayerUser.h"
#include "map/world/PackedTile.h"
#include "map/world/RurerevMap.h"
#include "net/MessageSubject.h"
#include "net/messages/dominionDetail.h"
#include "net/messages/garrison.h"
#include "net/messages/itemShop.h"
#include "net/messages/leagueBattle.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// Widened to 64 bits so that it compares directly with the player ids of the rally records.
uint64_t me()
{
    return static_cast<uint64_t>(GetMainPlayer()->getJovID());
}

// Adds up heroes, not players, starting at an index: lists of 3, 2 and 4 heroes give 9 from 0 and
// 6 from 1. A start at or past the end gives 0, so an empty side needs no check by the caller.
int heroesOf(const std::vector<SLeagueBattlePlayerInfo>& players, size_t from = 0)
{
    int count = 0;
    for (size_t i = from; i < players.size(); ++i)
        count += static_cast<int>(players[i].heroes.size());
    return count;
}

// Straight-line distance in tiles, not steps along the grid: from (10, 10) to (13, 14) it is 5.
float tilesBetween(engine::Vec2 from, float x, float y)
{
    return std::hypot(x - from.x, y - from.y);
}

/// Asks before leaving; `confirmed` runs on the confirm only.
void askToLeave(std::function<void()> confirmed)
{
    ConfirmParam param;
    param.reset();
    param.content = &TextConfigManager::singleton()->getConfig("msg_mass_quit_atk");
    param.buttonText = &TextConfigManager::singleton()->getConfig("mesbox_use_gold_check_btn");
    CMessageBoxMgr::singleton()->showConfirm(param, [confirmed = std::move(confirmed)](const eMessageBoxEvent& event) {
        if (event == eMessageBoxEvent::Confirm)
            confirmed();
    });
}

// Used once a leave request or recall has been issued from a confirmation. It takes no dialog
// pointer, because the join dialog may already be gone when the player answers.
void closeRallyDialogs()
{
    LeagueWarRallyJoinUI::closeUI();
    LeagueWarRallyUI::closeUI();
}

} // namespace

// Puts the widgets into their starting state; the rally itself is not known yet, so nothing here
// may depend on the side or on the rows.
void LeagueWarRallyJoinUI::bindController(const Finder& find, const BindByName& onClick, const BindByPtr&)
{
    find(m_pLayerAtk, "m_pLayerAtk");
    find(m_pLayerDef, "m_pLayerDef");
    find(m_pLayerDom, "m_pLayerDom");
    find(m_pLayerPlayer, "m_pLayerPlayer");
    find(m_pTextWarTitle, "m_pTextWarTitle");
    find(m_pBarTime, "m_pBarTime");
    find(m_pTextTime, "m_pTextTime");
    find(m_pTextMrachLeaderName, "m_pTextMrachLeaderName");
    find(m_pTextMarchPlayerNum, "m_pTextMarchPlayerNum");
    find(m_pTextMarchNum, "m_pTextMarchNum");
    find(m_pButtonDown, "m_pButtonDown");
    find(m_pButtonUp, "m_pButtonUp");
    // The visible arrow is the sort state itself, there is no separate flag: the down arrow
    // showing means that getListSortOrder returns 0.
    safeVisible(m_pButtonDown, true);
    safeVisible(m_pButtonUp, false);
    onClick("m_pButtonDown", [this] { onSortBtnClicked(m_pButtonDown); });
    onClick("m_pButtonUp", [this] { onSortBtnClicked(m_pButtonUp); });
    find(m_pImgDom, "m_pImgDom");
    find(m_pImgDomLvIcon, "m_pImgDomLvIcon");
    find(m_pTextDomName, "m_pTextDomName");
    find(m_pTextDomCoord, "m_pTextDomCoord");
    find(m_pTextDomTeamNum, "m_pTextDomTeamNum");
    find(m_pTextDomOfficeNum, "m_pTextDomOfficeNum");
    find(m_pImgPlayerFace, "m_pImgPlayerFace");
    // Looked up as optional, so it may be null; showTargetPanel checks it before setting the
    // castle picture.
    m_pImgPlayerCastle = find.optional<engine::ImageView>("m_pImgPlayerCastle");
    find(m_pTextTargetName, "m_pTextTargetName");
    find(m_pTextTargetCoord, "m_pTextTargetCoord");
    find(m_pTextTargetPower, "m_pTextTargetPower");
    find(m_pTextTargetLeaguePower, "m_pTextTargetLeaguePower");
    find(m_pTextTargetMarchNum, "m_pTextTargetMarchNum");
    find(m_pTextTargetHeroNum, "m_pTextTargetHeroNum");
    find(m_pButtonAtkin, "m_pButtonAtkin");
    find(m_pButtonAtkout, "m_pButtonAtkout");
    find(m_pButtonDefin, "m_pButtonDefin");
    find(m_pButtonDefout, "m_pButtonDefout");
    // Hidden until showButtons has a rally to decide from. If initData finds no rally, they stay
    // hidden.
    for (engine::Button* button : {m_pButtonAtkin, m_pButtonAtkout, m_pButtonDefin, m_pButtonDefout})
        safeVisible(button, false);
    find(m_pListViewAll, "m_pListViewAll");
    // The row table is built in code at the size of the list placeholder and becomes its child. It
    // must be handed over with setHostTableView, or later reloads would have no table to work on.
    if (m_pListViewAll) {
        auto* table = new engine::TableView(m_pListViewAll->getContentSize(), this);
        engine::ReleasePool::add(table);
        table->setDirection(engine::ScrollDirection::Vertical);
        m_pListViewAll->addChild(table);
        setHostTableView(table);
    }
    // The rows are copied into plain player records at the click, so the stance dialog gets the
    // list as it stands then and does not follow later changes.
    onClick("m_pButtonStation", [this] {
        PvpStanceUI::showUI(false,
                            {.players = std::vector<SLeagueBattlePlayerInfo>(getRows().begin(), getRows().end())});
    });
    onClick("m_pBtnAllClose", [] { UIManager::singleton()->closeAllAutoCloseDialog(false); });
}

// Registers what does not depend on the side. The listeners for the march time replies wait for
// initData, which knows whether the league attacks or defends.
void LeagueWarRallyJoinUI::initControls()
{
    setDeleteCallback([this](engine::Widget*, LeagueWarRallyPlayerCell* cell) { removeContribution(cell); });
    LeagueDataManager::singleton()->registerListener(
        this, [this](LeagueDataManager::eEvent event, const LeagueDataManager::EventData& data) {
            using Event = LeagueDataManager::eEvent;
            LeagueDataManager* league = LeagueDataManager::singleton();
            // Leaving the league ends the dialog at once, since its side is judged by league
            // membership.
            if (event == Event::Left) {
                close();
            } else if (event == Event::RallyBattle && data.rallyBattle && data.rallyBattle->battleId == m_rallyId) {
                // The times are asked for again after the refresh, because the battle record is
                // not where the rows' march times and queue ids come from.
                refreshBattleInfo(data.rallyBattle);
                reqBattleTime();
            } else if (event == Event::BattleStatuses) {
                uint32_t status = 0;
                // A rally without a status is no longer running: the battle data is requested anew
                // with id 0 and the dialog closes. The return keeps the code below from working on
                // the ended rally.
                if (!league->checkBattleStatus(m_rallyId, status)) {
                    league->reqBattleInfo(0);
                    close();
                    return;
                }
                const ClientLeagueBuildupBattleSyncInfo* held = league->getRallyBattleInfo(m_rallyId);
                // An unchanged status normally means nothing to fetch. When the two sides come
                // from different servers the record is requested on every status event, even if
                // the status is the same.
                if (status != m_lastStatus || (held && held->attackerSide.serverId != held->defenderSide.serverId)) {
                    // Stored before the answer arrives, so a second event with the same status
                    // does not send the request again.
                    m_lastStatus = status;
                    league->reqBattleInfo(m_rallyId);
                    reqBattleTime();
                }
            }
        });
    MessageSubject::singleton()->registerListener<CMSG_ANSWER_USE_SPECIAL_ITEM>(this, [this](const auto&) {
        // The answer to an item use matters here only while a speed-up cell is open on a march:
        // the march is then shorter, so both the row times and the cell's own display have to be
        // renewed.
        if (getSpeedUpCell() && getSpeedUpMarchId() != 0) {
            reqBattleTime();
            getSpeedUpCell()->initData(getSpeedUpMarchId());
        }
    });
}

// Without a rally or without attackers it returns early: no title is set, no reply listener is
// registered and no times are requested. The first attacker is read right after this check, so the
// check must stay in front.
void LeagueWarRallyJoinUI::initData(const ShowData& data)
{
    m_rallyId = data.rallyId;
    const ClientLeagueBuildupBattleSyncInfo* rally = LeagueDataManager::singleton()->getRallyBattleInfo(m_rallyId);
    if (!rally || rally->attackers.empty())
        return;
    // Has to come before the title and the listener choice, as both ask isAttack.
    setAttack(LeagueDataManager::singleton()->isMember(rally->attackers.front().playerId));
    const bool sameRealm = rally->attackerSide.serverId == rally->defenderSide.serverId;
    if (isAttack())
        setText(m_pTextWarTitle, sameRealm ? "guild_war_type_a" : "expedition_attack_text");
    else
        setText(m_pTextWarTitle, sameRealm ? "guild_war_type_d" : "expedition_defense_text");
    refreshBattleInfo(rally);
    // Must be set before reqBattleTime, which sends it for a defence, and onDefendHeroes drops
    // replies for another player. It is 0 when the side has no defender.
    m_firstDefenderId = rally->defenders.empty() ? 0 : rally->defenders.front().playerId;
    MessageSubject* hub = MessageSubject::singleton();
    // The two sides get their times from different messages, so just the matching reply is
    // listened to. This pairs with the choice made in reqBattleTime.
    if (isAttack())
        hub->registerListener(this, &LeagueWarRallyJoinUI::onMoveTime);
    else
        hub->registerListener(this, &LeagueWarRallyJoinUI::onDefendHeroes);
    reqBattleTime();
}

// Decides whether a row offers removal. A player who may remove others can do so at any time;
// otherwise it takes the owner, and the gathering must still run: with a gathering end of 1000,
// time 999 allows it and time 1000 does not. Nobody can remove their own row, leaving has its own
// button.
bool LeagueWarRallyJoinUI::isDeletable(PlayerInfo& row, unsigned serverTime)
{
    if (mayRemoveOthers())
        return row.playerId != me();
    return getRallyTime() != 0 && getRallyTime() > serverTime && isOwner() && row.playerId != me();
}

// Reads the order from the arrow that is visible; a missing up arrow counts as the default order
// 0.
int LeagueWarRallyJoinUI::getListSortOrder()
{
    return m_pButtonUp && m_pButtonUp->isVisible() ? kAscending : 0;
}

// Starts one countdown on bar and label, with both times in seconds. The text id is kept as a
// pointer by the label's action, so it has to outlive the countdown; the callers pass string
// literals.
void LeagueWarRallyJoinUI::runPhase(const char* textId, uint32_t left, uint32_t full)
{
    if (m_pBarTime) {
        // Every refresh comes through here again. Without the stop, the action of the previous
        // refresh would go on running and both would write to the bar.
        m_pBarTime->stopAllActions();
        // The bar shows the elapsed share: 60 seconds left of 300 start it at 80, and it fills to
        // 100 in those 60 seconds. A full length of 0 would divide by zero and starts at 0
        // instead.
        const float from = full > 0 ? 100.0f - static_cast<float>(left) / static_cast<float>(full) * 100.0f : 0.0f;
        setProgress(m_pBarTime, from);
        m_pBarTime->runAction(CLoadingBarProgressAction::create(from, 100, left));
    }
    if (m_pTextTime) {
        m_pTextTime->stopAllActions();
        safeVisible(m_pTextTime, true);
        setText(m_pTextTime, textId, FormateDateTime(left));
        // The text is computed from the elapsed time, not counted down step by step: of 90
        // seconds, 30 elapsed show 60. The comparison keeps the unsigned subtraction from wrapping
        // to a huge number when the action overshoots the end.
        m_pTextTime->runAction(CCustomTextAction::create(left, [textId, left](float elapsed) {
            const auto gone = saturate<uint32_t>(elapsed);
            return tableText(textId, FormateDateTime(gone < left ? left - gone : 0));
        }));
    }
}

// Redraws everything from one rally record. Side, owner and target kind are set first because the
// panel, the buttons and the list depend on them. A null rally or one without attackers leaves the
// dialog as it was.
void LeagueWarRallyJoinUI::refreshBattleInfo(const ClientLeagueBuildupBattleSyncInfo* rally)
{
    if (!rally || rally->attackers.empty())
        return;
    // A copy is kept because doExitRally runs on a later click, when the pointer passed in here
    // can no longer be relied on.
    m_rally = *rally;
    m_lastStatus = rally->status;
    LeagueDataManager* league = LeagueDataManager::singleton();
    setAttack(league->isMember(rally->attackers.front().playerId));
    // The owner is the player who stands first on the league's own side. Defenders may be empty,
    // which makes nobody the owner; attackers were checked above.
    setOwner(isAttack() ? rally->attackers.front().playerId == me()
                        : !rally->defenders.empty() && rally->defenders.front().playerId == me());
    m_kind = rally->kind;
    // Any kind other than a dominion is treated as a rally on a player. This choice also decides
    // the march type, the join target and whether the first defender's heroes count.
    m_playerTarget = m_kind != EDefendType::Dominion;
    safeVisible(m_pLayerAtk, isAttack());
    safeVisible(m_pLayerDef, !isAttack());

    const std::vector<SLeagueBattlePlayerInfo>& side = isAttack() ? rally->attackers : rally->defenders;
    // Looks at the league's own side alone; it decides between the join and the leave button.
    const bool selfOnSide = std::any_of(side.begin(), side.end(), [](const auto& p) { return p.playerId == me(); });

    setRallyTime(static_cast<uint32_t>(rally->gatherEnd));
    const uint32_t now = SSTimer::getServerTime();
    // Cut to 32 bits to be compared with the server time, which has that width here.
    const auto gatherEnd = static_cast<uint32_t>(rally->gatherEnd);
    const auto arrival = static_cast<uint32_t>(rally->arrivalTime);
    // Two phases follow each other. With gathering until 1000 and arrival at 1300, time 900 shows
    // 100 seconds of gathering, and time 1100 shows 200 of 300 seconds of march, the bar starting
    // near 33. An arrival of 0 or in the past starts no countdown.
    if (now < gatherEnd) {
        runPhase("guild_Joinmass_type_atk_j", gatherEnd - now,
                 static_cast<uint32_t>(LeagueDataManager::getBuildupTimeFromType(rally->gatherChoice, rally->kind)));
        // The same button serves both phases: while gathering it takes the player out of the
        // rally, during the march it is labelled as a recall.
        if (isAttack())
            setText(m_pButtonAtkout, "guild_defheroinfo_btn_out");
    } else if (arrival != 0 && arrival > now) {
        runPhase(isAttack() ? "guild_Joinmass_type_atk_m" : "guild_Joinmass_type_def_m", arrival - now,
                 arrival - gatherEnd);
        if (isAttack())
            setText(m_pButtonAtkout, "war_details_recall_button_text");
    }

    const int attackHeroes = heroesOf(rally->attackers);
    // In a rally on a player the first defender is the target, whose own heroes do not use up
    // reinforcement places: defenders with 5, 3 and 2 heroes count as 5. In a dominion all of them
    // count, which gives 10.
    const int defenceHeroes = heroesOf(rally->defenders, m_playerTarget ? 1 : 0);
    showTargetPanel(*rally, attackHeroes, defenceHeroes);
    showButtons(*rally, selfOnSide, attackHeroes, defenceHeroes);
    // May fall below zero if a side holds more heroes than its limit; doJoinRally raises it to 0
    // before use.
    m_freePlaces = isAttack() ? rally->attackerHeroLimit - attackHeroes : rally->defenderHeroLimit - defenceHeroes;
    initList(side);
    reloadTableView();
}

// Fills either the dominion panel or the player panel, and hides the other. The dominion panel
// needs a row in the config table, so a dominion without one falls through to the player panel.
void LeagueWarRallyJoinUI::showTargetPanel(const ClientLeagueBuildupBattleSyncInfo& rally, int attackHeroes,
                                           int defenceHeroes)
{
    // For a dominion the defender position is its id in the config table, not a packed tile.
    const DominionInfo* row = m_kind == EDefendType::Dominion
                                  ? CDominionConfig::singleton()->getConfig(static_cast<int>(rally.defenderPosition))
                                  : nullptr;
    safeVisible(m_pLayerDom, row != nullptr);
    safeVisible(m_pLayerPlayer, row == nullptr);
    const auto coordinates = [](engine::Text* label, int server, int x, int y) {
        // A server id of 0 stands for the player's own server, so the label and the jump name a
        // real one.
        const int realm = server != 0 ? server : GetMainPlayer()->getServerId();
        setText(label, "map_coordinates", realm, x, y);
        if (!label)
            return;
        label->setTouchEnabled(true);
        // Server and tile are captured by value, as the click comes long after this call. Without
        // a world map the click does nothing.
        label->onClick([realm, x, y] {
            if (RurerevMap* map = RurerevMap::getInstance())
                map->focusFromUI(realm, static_cast<float>(x), static_cast<float>(y), false);
        });
    };
    if (row) {
        setString(m_pTextDomName, TextConfigManager::singleton()->getText(row->TID));
        runShowLongTextAction(m_pTextDomName);
        setPicture(m_pImgDom, row->Icon);
        if (const char* icon = DominionInfomationConfig::singleton()->getLvIcon(row->Lv))
            setPicture(m_pImgDomLvIcon, icon);
        coordinates(m_pTextDomCoord, rally.defenderSide.serverId, row->x, row->y);
        // The office count is not part of the rally record. The listener is in place before the
        // query is sent, and onSync fills the label when the answer comes.
        MessageSubject::singleton()->registerListener(this, &LeagueWarRallyJoinUI::onSync);
        CMSG_QUERY_DOMINION_DETAIL_INFO query;
        query.dominionId = rally.defenderPosition;
        sendMessage(query);
        // Hidden until the answer arrives, so that no count from before stands there meanwhile.
        safeVisible(m_pTextDomOfficeNum, false);
        // Hiding works against the attackers alone; the defending league sees its own hero count
        // even when its side is hidden. The limit is shown in both cases.
        if (isAttack() && rally.defenderSide.hidden)
            fillText(m_pTextDomTeamNum, "?", rally.defenderHeroLimit);
        else
            fillText(m_pTextDomTeamNum, defenceHeroes, rally.defenderHeroLimit);
        return;
    }
    // A rally on a player, or on a territory that the table lacks: drawn from the rally's player lists.
    const std::vector<SLeagueBattlePlayerInfo>& shownSide = isAttack() ? rally.defenders : rally.attackers;
    const LeagueBattleSide& other = isAttack() ? rally.defenderSide : rally.attackerSide;
    if (!shownSide.empty()) {
        const SLeagueBattlePlayerInfo& shown = shownSide.front();
        const LeagueWarPlayerLook look = leagueWarPlayerLook(shown.playerId, shown.name, shown.head);
        setString(m_pTextTargetName, withLeagueTag(other.shortName, look.name));
        runShowLongTextAction(m_pTextTargetName);
        if (!look.portrait.empty())
            setPicture(m_pImgPlayerFace, look.portrait);
    } else {
        // Clears the name that an earlier refresh may have written.
        setString(m_pTextTargetName, "");
    }
    // The defender's place is one packed value that has to be split into x and y, while the
    // attacker's comes as two separate fields.
    if (isAttack())
        coordinates(m_pTextTargetCoord, rally.defenderSide.serverId, PackedTile::of(rally.defenderPosition).x,
                    PackedTile::of(rally.defenderPosition).y);
    else
        coordinates(m_pTextTargetCoord, rally.attackerSide.serverId, rally.attackerX, rally.attackerY);
    const int otherHeroes = isAttack() ? defenceHeroes : attackHeroes;
    const int otherLimit = isAttack() ? rally.defenderHeroLimit : rally.attackerHeroLimit;
    const size_t otherPlayers = isAttack() ? rally.defenders.size() : rally.attackers.size();
    // A hidden side shows question marks for heroes and marches, but its hero limit stays
    // readable.
    if (other.hidden) {
        fillText(m_pTextTargetHeroNum, "?", otherLimit);
        fillText(m_pTextTargetMarchNum, "?");
    } else {
        fillText(m_pTextTargetHeroNum, otherHeroes, otherLimit);
        fillText(m_pTextTargetMarchNum, static_cast<int>(otherPlayers));
    }
    fillText(m_pTextTargetPower, FormateNumber(other.power));
    fillText(m_pTextTargetLeaguePower, FormateNumber(other.leaguePower));
    // Castle level leads to the castle row, that to its model and the model to the picture. If a
    // link is missing, the picture is left unchanged.
    const ClientMapCastleInfo* castle =
        CClientMapConfig::singleton()->getCastleInfo(static_cast<int>(other.castleLevel));
    const SceneModelInfo* model = castle ? CModelConfig::singleton()->getCastleInfo(castle->model) : nullptr;
    if (model && m_pImgPlayerCastle)
        setPicture(m_pImgPlayerCastle, model->ImageFile);
}

// Shows at most one of the four buttons, according to side, membership and phase. Click handlers
// are set anew on each refresh, so they carry the distance and target of the current record.
void LeagueWarRallyJoinUI::showButtons(const ClientLeagueBuildupBattleSyncInfo& rally, bool selfOnSide,
                                       int attackHeroes, int defenceHeroes)
{
    const uint32_t now = SSTimer::getServerTime();
    const bool gathering = now < static_cast<uint32_t>(rally.gatherEnd);
    // Every refresh sets all four from the rally as it is now.
    for (engine::Button* button : {m_pButtonAtkin, m_pButtonAtkout, m_pButtonDefin, m_pButtonDefout})
        safeVisible(button, false);
    if (isAttack()) {
        setString(m_pTextMrachLeaderName, SSString(rally.attackers.front().name));
        runShowLongTextAction(m_pTextMrachLeaderName);
        fillText(m_pTextMarchPlayerNum, static_cast<int>(rally.attackers.size()));
        fillText(m_pTextMarchNum, attackHeroes, rally.attackerHeroLimit);
        if (selfOnSide) {
            // An ordinary member can leave only while the rally gathers. The owner keeps the
            // button afterwards, to recall the march.
            safeVisible(m_pButtonAtkout, isOwner() || gathering);
            if (m_pButtonAtkout)
                m_pButtonAtkout->onClick([this] { doExitRally(m_rallyId); });
        } else if (gathering) {
            // Joining an attack needs the gathering still open and a free hero place: at 19 of 20
            // the button shows, at 20 of 20 it does not.
            safeVisible(m_pButtonAtkin, attackHeroes < rally.attackerHeroLimit);
            // Measured to the attacker's position, not to the target, since joining heroes first
            // march to where the rally gathers.
            const float distance = tilesBetween(RurerevMap::getSelfPos(), rally.attackerX, rally.attackerY);
            if (m_pButtonAtkin)
                m_pButtonAtkin->onClick([this, distance] { doJoinRally(distance, m_rallyId); });
        }
        return;
    }
    setString(m_pTextMrachLeaderName, rally.defenders.empty() ? SSString() : SSString(rally.defenders.front().name));
    fillText(m_pTextMarchPlayerNum, static_cast<int>(rally.defenders.size()));
    fillText(m_pTextMarchNum, defenceHeroes, rally.defenderHeroLimit);
    if (!selfOnSide) {
        safeVisible(m_pButtonDefin, true);
        float x = static_cast<float>(PackedTile::of(rally.defenderPosition).x);
        float y = static_cast<float>(PackedTile::of(rally.defenderPosition).y);
        // The join target of a defence is a player id for a city and the dominion id for a
        // dominion; doJoinRally sends it as the target of the march.
        uint64_t id = rally.defenders.empty() ? 0 : rally.defenders.front().playerId;
        if (!m_playerTarget) {
            id = rally.defenderPosition;
            if (const DominionInfo* row =
                    CDominionConfig::singleton()->getConfig(static_cast<int>(rally.defenderPosition))) {
                // The table's coordinates replace those unpacked above, because for a dominion the
                // position is an id. Without a row the unpacked values stay.
                x = static_cast<float>(row->x);
                y = static_cast<float>(row->y);
            }
        }
        const float distance = tilesBetween(RurerevMap::getSelfPos(), x, y);
        if (m_pButtonDefin)
            m_pButtonDefin->onClick([this, distance, id] { doJoinRally(distance, id); });
    } else if (!m_playerTarget || rally.defenders.empty() || rally.defenders.front().playerId != me()) {
        // Reached by a player who is already on the defending side. The first defender of a player
        // target is at home and has nothing to withdraw, so neither button shows for them.
        safeVisible(m_pButtonDefout, true);
        if (m_pButtonDefout)
            m_pButtonDefout->onClick([this] { doExitRally(m_rallyId); });
    }
}

// Asks for the march times of the side shown: an attack is identified by its rally, a defence by
// its first defender. The replies end in onMoveTime and onDefendHeroes.
void LeagueWarRallyJoinUI::reqBattleTime()
{
    if (isAttack()) {
        CMSG_REQUEST_BUILDUP_BATTLE_MOVE_TIME request;
        request.rallyId = m_rallyId;
        sendMessage(request);
    } else {
        CMSG_QUERY_DEFEND_HERO_INFO request;
        request.playerId = m_firstDefenderId;
        sendMessage(request);
    }
}

// Merges arrival, start and queue id into the existing rows and never adds or removes one. A reply
// for another rally is ignored.
void LeagueWarRallyJoinUI::onMoveTime(const CMSG_RESPONSE_BUILDUP_BATTLE_MOVE_TIME& message)
{
    if (message.rallyId != m_rallyId)
        return;
    bool changed = false;
    std::vector<PlayerInfo>& rows = getRows();
    for (size_t i = 0; i < message.players.size(); ++i) {
        // Searched from the back, so if a player has several rows the last one takes the values:
        // with rows A, B, A a record of A changes the third.
        const auto last = std::find_if(rows.rbegin(), rows.rend(), [&](const PlayerInfo& row) {
            return row.playerId == message.players[i].playerId;
        });
        if (last == rows.rend())
            continue;
        changed |= last->arrivalTime != message.players[i].arrivalTime;
        last->arrivalTime = message.players[i].arrivalTime;
        // Start times and queue ids come as separate lists matched by index with the players.
        // Either may be shorter, in which case the row keeps its old value.
        if (i < message.startTimes.size()) {
            changed |= last->startTime != message.startTimes[i];
            last->startTime = message.startTimes[i];
        }
        // A new queue id does not ask for a redraw.
        if (i < message.queueIds.size())
            last->queueId = message.queueIds[i];
    }
    // Redrawing is limited to real time changes, as replies may repeat what the rows already hold.
    if (changed)
        reloadTableView();
}

// The defending counterpart of onMoveTime. The queue id is part of the player's record here, while
// the start times are still a list of their own; removeContribution later sends that queue id.
void LeagueWarRallyJoinUI::onDefendHeroes(const CMSG_SYNC_DEFEND_HERO_INFO& message)
{
    if (message.playerId != m_firstDefenderId)
        return;
    bool changed = false;
    std::vector<PlayerInfo>& rows = getRows();
    for (size_t k = 0; k < message.players.size(); ++k) {
        const SLeagueBattlePlayerInfoEx& record = message.players[k];
        const auto last = std::find_if(rows.rbegin(), rows.rend(),
                                       [&](const PlayerInfo& row) { return row.playerId == record.playerId; });
        if (last == rows.rend())
            continue;
        changed |= last->arrivalTime != record.arrivalTime;
        last->arrivalTime = record.arrivalTime;
        last->queueId = record.queueId;
        if (k < message.startTimes.size()) {
            changed |= last->startTime != message.startTimes[k];
            last->startTime = message.startTimes[k];
        }
    }
    if (changed)
        reloadTableView();
}

// Opens the hero selection for this rally. The id matters for a defence, where it becomes the
// target; an attack is joined by the rally id.
void LeagueWarRallyJoinUI::doJoinRally(float distance, uint64_t id)
{
    const bool attack = isAttack();
    // Side and target kind together give four march types. The same value goes into the request
    // and into the selection dialog, so they have to agree.
    const EMarchType type = attack ? (m_playerTarget ? EMarchType::RallyOnCity : EMarchType::RallyOnDominion)
                                   : (m_playerTarget ? EMarchType::Reinforce : EMarchType::StationInDominion);
    const uint64_t rallyId = m_rallyId;
    HeroExpeditionUI::ShowData data;
    // Captures plain values instead of this dialog, so the dispatch still works if the dialog
    // closes while heroes are being chosen.
    data.dispatch = [attack, type, rallyId, id](const std::vector<int>& heroes) {
        if (attack) {
            CMSG_JOIN_BUILDUP request;
            request.marchType = static_cast<uint8_t>(type);
            request.rallyId = rallyId;
            request.heroIds.assign(heroes.begin(), heroes.end());
            sendMessage(request);
        } else {
            CMSG_START_DEFEND request;
            request.marchType = type;
            request.targetId = id;
            request.heroIds.assign(heroes.begin(), heroes.end());
            sendMessage(request);
        }
    };
    data.marchKind = static_cast<int>(type);
    data.distance = distance;
    data.resourceKind = 0;
    data.heroLimit = std::max(m_freePlaces, 0);
    // The callback goes whole in the dispatch dialog's show data, which copies it: no address is cut to fit a stream.
    HeroExpeditionUI::showUI(false, data);
}

// Finds the player's own march by its target. A notice holds the target id as decimal text, so
// "4711" matches target 4711. The first match wins, and 0 means no such march or no world map.
uint64_t LeagueWarRallyJoinUI::ownMarchTo(uint64_t targetId)
{
    RurerevMap* map = RurerevMap::getInstance();
    if (!map)
        return 0;
    for (const auto& [marchId, march] : map->getOwnMarchNotices())
        if (std::strtoull(march.text.c_str(), nullptr, 10) == targetId)
            return marchId;
    return 0;
}

// Opens the recall dialog for the march to the target and does nothing if there is none.
void LeagueWarRallyJoinUI::recall(uint64_t targetId)
{
    if (const uint64_t march = ownMarchTo(targetId))
        CMarchBackUI::showUI(false, {.marchId = march});
}

// Leaving takes a different path depending on where the player's heroes are: stationed with the
// defender, marching with the rally, waiting in it, or still on the way to it.
void LeagueWarRallyJoinUI::doExitRally(uint64_t rallyId)
{
    // Copied to a local so that the confirmation can capture it without holding on to this dialog.
    const uint64_t firstDefender = m_firstDefenderId;
    if (!isAttack()) {
        askToLeave([firstDefender] {
            const ClientDefendInfo& defences = LeagueDataManager::singleton()->getAllDefendInfo();
            // Looked up when the player confirms, not when the question opens, because the heroes
            // may have arrived in between. Stationed heroes are sent back by their queue id;
            // without an entry they are still marching and are recalled.
            const auto held = std::find_if(defences.castles.begin(), defences.castles.end(),
                                           [&](const SDefendCastleSyncInfo& d) { return d.playerId == firstDefender; });
            if (held != defences.castles.end()) {
                CMSG_BACK_DEFEND request;
                request.queueIds = {held->queueId};
                sendMessage(request);
            } else {
                recall(firstDefender);
            }
            closeRallyDialogs();
        });
        return;
    }
    const uint32_t now = SSTimer::getServerTime();
    const auto gatherEnd = static_cast<uint32_t>(m_rally.gatherEnd);
    // Once gathering is over and an own march to the target exists, the rally itself is under way
    // and that march is recalled, with no leave question before the recall dialog.
    if (gatherEnd != 0 && now >= gatherEnd && ownMarchTo(firstDefender) != 0) {
        recall(firstDefender);
        return;
    }
    RurerevMap* map = RurerevMap::getInstance();
    // The map's list of buildups tells whether the player is already in this rally; without a map
    // the answer is no.
    const bool gathered =
        map && std::any_of(map->getAllBuildup().begin(), map->getAllBuildup().end(),
                           [rallyId](const ClientOwnerBuildupSyncInfo& b) { return b.rallyId == rallyId; });
    if (gathered) {
        askToLeave([rallyId] {
            CMSG_EXIT_BUILDUP request;
            request.rallyId = rallyId;
            sendMessage(request);
            closeRallyDialogs();
        });
        return;
    }
    // Not in the rally yet, so the heroes are still marching to its leader, the first attacker,
    // and that march is the one to recall.
    if (!m_rally.attackers.empty())
        recall(m_rally.attackers.front().playerId);
}

void LeagueWarRallyJoinUI::removeContribution(LeagueWarRallyPlayerCell* cell)
{
    // The cell is known by its index in the table. The unsigned cast turns a negative index into a
    // huge one, so the single comparison rejects it too.
    const auto index = static_cast<size_t>(cell->getIdx());
    if (index >= getRows().size())
        return;
    const PlayerInfo& row = getRows()[index];
    // The parameters hold just the address of this text, so it is static to remain valid after the
    // function returns. Each call overwrites it with the fresh template before the player's name
    // is filled in.
    static TextInfo content;
    content = TextConfigManager::singleton()->getConfig("leave_team_confirm_text");
    content.text = content.filled(row.name);
    ConfirmParam param;
    param.reset();
    param.content = &content;
    param.buttonText = &TextConfigManager::singleton()->getConfig("mesbox_use_gold_check_btn");
    const bool attack = isAttack();
    const uint64_t rallyId = m_rallyId;
    // Everything the answer needs is copied now, since the rows may be replaced while the question
    // is open and the row reference would then dangle.
    CMessageBoxMgr::singleton()->showConfirm(param, [attack, rallyId, playerId = row.playerId, queueId = row.queueId,
                                                     name = row.name](const eMessageBoxEvent& event) {
        if (event != eMessageBoxEvent::Confirm)
            return;
        // An attacker is removed by rally and player, a defender by player and queue, as the two
        // requests identify a contribution differently.
        if (attack) {
            CMSG_KICK_BUILDUP_HERO request;
            request.rallyId = rallyId;
            request.playerId = playerId;
            sendMessage(request);
        } else {
            CMSG_KICK_DEFEND_HERO request;
            request.playerId = playerId;
            request.queueId = queueId;
            sendMessage(request);
        }
        CSystemTip::showTid("remove_queue_text", name);
        // The dialog is looked up again because it may have closed before the answer; if one is
        // open, it asks for current times.
        if (LeagueWarRallyJoinUI* open = _getDialog())
            open->reqBattleTime();
    });
}

// Pressing the down arrow switches to ascending and shows the up arrow, and the reverse. The
// arrows must change before the refresh, because getListSortOrder reads the order from them.
void LeagueWarRallyJoinUI::onSortBtnClicked(engine::Widget* sender)
{
    const bool ascending = sender == m_pButtonDown;
    safeVisible(m_pButtonDown, !ascending);
    safeVisible(m_pButtonUp, ascending);
    // If the rally is no longer held, the arrows still switch but the list stays as it is.
    if (const ClientLeagueBuildupBattleSyncInfo* rally =
            LeagueDataManager::singleton()->getRallyBattleInfo(m_rallyId)) {
        refreshBattleInfo(rally);
        reqBattleTime();
    }
}

void LeagueWarRallyJoinUI::onSync(const CMSG_SYNC_DOMINION_DETAIL_INFO& detail)
{
    // An office with player id 0 is vacant: holders 7, 0 and 9 count as 2. The total beside it
    // comes from the place table of the dominion.
    const int held =
        static_cast<int>(std::count_if(detail.offices.begin(), detail.offices.end(),
                                       [](const SDominionOfficialInfoBase& o) { return o.playerId != 0; }));
    fillText(m_pTextDomOfficeNum, held,
             CDominionPlaceConfig::singleton()->getPlaceNum(static_cast<int>(detail.dominionId)));
    safeVisible(m_pTextDomOfficeNum, true);
}
