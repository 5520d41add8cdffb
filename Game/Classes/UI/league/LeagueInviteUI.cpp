/*
 * Lists players the league may invite, page by page, and sends invitations to one, to all those
 * listed, or as an announcement. doSearch empties the list and sends a query; the reply adds the
 * players not yet invited, and filling the last row asks for the page after m_lastPlayerId. m_busy
 * allows one page request at a time and, once a reply comes empty, stays set until a later search
 * finds players. Invited players are recorded in LeagueDataManager, which is what keeps them out
 * of later pages.
 */
#include "UI/league/LeagueInviteUI.h"

#include "Engine/widgets/Button.h"
#include "Engine/widgets/ImageView.h"
#include "Engine/widgets/ListView.h"
#include "Engine/widgets/Text.h"
#include "Engine/widgets/TextField.h"
#include "UI/framework/PriceColour.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/framework/lists/SimpleTable.h"
#include "UI/framework/messagebox/CMessageBoxMgr.h"
#include "UI/framework/messagebox/GoldSpend.h"
#include "UI/framework/tips/CSystemTip.h"
#include "UI/league/LeagueRules.h"
#include "base/Formatting.h"
#include "base/ServerStores.h"
#include "config/display/CLordHeadConfig.h"
#include "config/league/LeagueConfigManager.h"
#include "config/text/CLanguageConfig.h"
#include "config/text/TextConfigManager.h"
#include "data/league/LeagueDataManager.h"
#include "net/KeptTexts.h"
#include "net/MessageSubject.h"

using namespace engine;

namespace {

constexpr Color kCannotPay{224, 80, 60, 255};

uint8_t ownLanguage()
{
    return static_cast<uint8_t>(LeagueDataManager::singleton()->getLeagueInfo().language);
}

void askThen(const TextInfo& content, const char* buttonId, std::function<void()> then)
{
    ConfirmParam param;
    param.content = &content;
    param.buttonText = &TextConfigManager::singleton()->getConfig(buttonId);
    CMessageBoxMgr::singleton()->showConfirm(param, [then = std::move(then)](const eMessageBoxEvent& result) {
        if (result == eMessageBoxEvent::Confirm)
            then();
    });
}

} // namespace

LeagueInviteUICell* LeagueInviteUICell::create()
{
    auto* cell = createFromFile<LeagueInviteUICell>("ui/alliance_invite_1.csb");
    if (Node* root = cell->getRootNode())
        cell->setContentSize(root->getContentSize());
    return cell;
}

LeagueInviteUICell* LeagueInviteUICell::create(const SLeagueInvitePlayerInfo& player)
{
    LeagueInviteUICell* cell = create();
    cell->initInfo(player);
    return cell;
}

void LeagueInviteUICell::bindController(const Finder& find, const BindByName&, const BindByPtr&)
{
    for (const char* name :
         {"m_pImgPlayers", "m_pTextName", "m_pTextAtk", "m_pTextAtk_num", "m_pTextLang", "m_pTextHeroLv", "Cell3"})
        find.get<Node>(name);
}

// The table fills its cells through this, so a cell may have shown another player before; the
// language label is therefore emptied when the config has no row for the language.
void LeagueInviteUICell::initInfo(const SLeagueInvitePlayerInfo& player)
{
    m_playerId = player.playerId;
    const Finder find = finder();
    if (const LordHeadInfo* head = CLordHeadConfig::singleton()->getHeadInfo(player.head))
        setImageTexture(find.get<ImageView>("m_pImgPlayers"), head->smallIcon);
    auto* name = find.get<Text>("m_pTextName");
    setString(name, player.name);
    runShowLongTextAction(name);
    setString(find.get<Text>("m_pTextAtk_num"), FormatThousandsSeparator(player.power));
    auto* language = find.get<Text>("m_pTextLang");
    const LanguageData* row =
        CLanguageConfig::singleton()->getLanguageInfo(static_cast<E_LANGUAGE_TYPE>(player.language));
    setString(language, row ? TextConfigManager::singleton()->getText(row->name) : SSString());
    runShowLongTextAction(language);
    auto* level = find.get<Text>("m_pTextHeroLv");
    if (level && TextConfigManager::singleton()->tryGetConfig(ownTextId(level).view()))
        fillText(level, player.level);
    // The id and name are copied into the handler: player can be an element of the dialog's
    // m_players, which a search or a new page can clear or move.
    if (auto* area = find.get<Widget>("Cell3"))
        area->onClick([this, id = player.playerId, shown = player.name] { onCellClicked(id, shown); });
}

void LeagueInviteUICell::onCellClicked(uint64_t playerId, const std::string& name)
{
    TextInfo content = TextConfigManager::singleton()->getConfig("guild_msg_invite_player");
    content.text = content.filled(name);
    // Captures only the id. When the player confirms, the cell may show someone else or be gone,
    // so the dialog is looked up again; the invitation goes out even if that has closed.
    askThen(content, "guild_msg_invite_btn", [playerId] {
        CMSG_INVITE_ENTER_LEAGUE invite;
        invite.playerId = playerId;
        sendMessage(invite);
        if (LeagueInviteUI* open = LeagueInviteUI::_getDialog())
            open->removePlayer(playerId);
    });
}

void LeagueInviteUI::bindController(const Finder& find, const BindByName& onClick, const BindByPtr&)
{
    for (const char* caption : {"m_pTextInfo", "m_pTextAnnouncement", "m_pTextAnnouncement_All", "m_pTextBulletin"})
        find.get<Text>(caption);
    find(m_pBtnAnnouncement, "m_pBtnAnnouncement");
    find(m_pTextField, "m_pTextField");
    // The table pulls its data through three functions: a new cell, the number of rows, and the
    // filling of one row. Filling the last one, index 19 of 20, asks for the next page, so the
    // list grows as it is scrolled.
    m_table = createTable(
        find.get<Node>("m_pListView"), [] { return LeagueInviteUICell::create(); }, [this] { return m_players.size(); },
        [this](LeagueInviteUICell& cell, int index) {
            cell.setInterceptScrollView(m_table);
            cell.initInfo(m_players[static_cast<size_t>(index)]);
            if (static_cast<size_t>(index) + 1 == m_players.size())
                reqNextResult();
        });
    find(m_pTextGold, "m_pTextGold");
    if (m_pTextField)
        m_pTextField->setPlaceholder(tableText(m_pTextField->getPlaceholder()).AsStdString());
    onClick("m_pBtnSearch", [this] { doSearch(m_pTextField ? m_pTextField->getString() : std::string()); });
    onClick("m_pBtnAnnouncement_All", [this] { inviteAll(); });
    doSearch({});
}

void LeagueInviteUI::initControls()
{
    MessageSubject::singleton()->registerListener(this, &LeagueInviteUI::onRespLeagueInviteList);
}

// Runs again whenever the player's gold changes. The click handler holds affordable by value, so
// it has to be replaced on each run or it would answer by an old balance.
void LeagueInviteUI::initData()
{
    const NumberValue& cost = LeagueConfigManager::singleton()->invite_announce_cost;
    const bool affordable = canPay(cost);
    if (m_pTextGold) {
        setStyledText(m_pTextGold, TextConfigManager::singleton()->getConfig(ownTextId(m_pTextGold).view()),
                      SSString::of(cost.second));
        showPriceColour(m_pTextGold, static_cast<AttributeNumber>(cost.first), cost.second, kCannotPay);
    }
    SetButtonGray(m_pBtnAnnouncement, !affordable);
    if (m_pBtnAnnouncement)
        m_pBtnAnnouncement->onClick([this, affordable] {
            if (affordable)
                announce();
        });
}

void LeagueInviteUI::onMainPlayerAttrChange(AttributeNumber attribute)
{
    IUniqueDialog::onMainPlayerAttrChange(attribute);
    if (attribute == AttributeNumber::Gold)
        initData();
}

// Leaves m_lastPlayerId alone: m_busy blocks paging until a reply has set it anew. The text is
// kept in m_searchText because later pages must continue this search, whatever the field holds by
// then.
void LeagueInviteUI::doSearch(const std::string& text)
{
    m_players.clear();
    if (m_table)
        m_table->reloadData();
    CMSG_QUERY_LEAGUE_INVITE query;
    query.text = text;
    query.language = ownLanguage();
    sendMessage(query);
    m_searchText = text;
    m_busy = true;
}

void LeagueInviteUI::reqNextResult()
{
    // Once the list holds as many rows as it keeps, it asks for no more: a page's rows would all be dropped.
    if (m_busy || m_players.size() >= kMostServerRecords)
        return;
    m_busy = true;
    CMSG_QUERY_LEAGUE_INVITE_PAGE page;
    page.text = m_searchText;
    page.language = ownLanguage();
    page.lastPlayerId = m_lastPlayerId;
    sendMessage(page);
}

void LeagueInviteUI::onRespLeagueInviteList(const CMSG_RESP_LEAGUE_INVITE_LIST& message)
{
    if (message.players.empty())
        return;
    // Taken from the whole page, not from the rows kept. If all twenty players of a page ending in
    // id 77 are already invited, no row is added, but the next request still goes on from 77.
    m_lastPlayerId = message.players.back().playerId;
    const LeagueDataManager& manager = *LeagueDataManager::singleton();
    // The pages a player scrolls through, each player's texts as a row shows them: no more rows than a store keeps.
    for (const SLeagueInvitePlayerInfo& player : message.players) {
        if (m_players.size() >= kMostServerRecords)
            break;
        if (!manager.isInvited(player.playerId))
            cutTexts(m_players.emplace_back(player));
    }
    // The rows built while the page is being shown ask for nothing; the check below does.
    m_busy = true;
    if (m_table)
        m_table->reloadDataInPlace();
    m_busy = false;
    // A list shorter than its view cannot be scrolled, and the request from its last row was held
    // back by m_busy, so the next page is asked for here. This repeats until the view is full, the
    // limit is reached or an empty page comes.
    if (m_players.empty() || !m_table || m_table->getContainerSize().height < m_table->getViewSize().height)
        reqNextResult();
}

// Filling the last row again can itself send a page request when m_busy is clear.
void LeagueInviteUI::updateList()
{
    if (m_table)
        m_table->reloadDataInPlace();
}

// The player is marked as invited first, so that later pages leave him out as well.
void LeagueInviteUI::removePlayer(uint64_t playerId)
{
    LeagueDataManager::singleton()->addInvited(playerId);
    std::erase_if(m_players, [playerId](const SLeagueInvitePlayerInfo& player) { return player.playerId == playerId; });
    updateList();
}

// Acts on the list as it stands when the box is confirmed, which covers only the players loaded so
// far. A league with 50 of 50 members gets the failure tip and sends nothing; with 49 it invites
// everyone listed, not just one. The new search at the end brings further players, since those
// just marked are skipped.
void LeagueInviteUI::inviteAll()
{
    askThen(TextConfigManager::singleton()->getConfig("confirmation_box_invite_all"), "button_text_determine1", [] {
        LeagueInviteUI* open = _getDialog();
        if (!open)
            return;
        const SLeagueInfo& league = LeagueDataManager::singleton()->getLeagueInfo();
        if (league.memberCount >= league.memberLimit) {
            CSystemTip::showTid("prompt_box_fail_invite");
            return;
        }
        for (const SLeagueInvitePlayerInfo& player : open->m_players) {
            CMSG_INVITE_ENTER_LEAGUE invite;
            invite.playerId = player.playerId;
            sendMessage(invite);
            LeagueDataManager::singleton()->addInvited(player.playerId);
        }
        open->m_players.clear();
        open->updateList();
        open->doSearch(open->m_pTextField ? open->m_pTextField->getString() : std::string());
        CSystemTip::showTid("prompt_box_success_invite");
    });
}

const GoldAsk kAnnounce{"league: announce an invitation",
                        {.textId = "guild_msg_invite",
                         .buttonId = "guild_msg_invite_btn",
                         .checkGold = false,
                         .askWhenFree = true,
                         .layoutTitleWithPrice = true}};

// The amount is read from the config again at the tap. The list is left as it is, since the
// broadcast names no player.
void LeagueInviteUI::announce()
{
    const int64_t cost = LeagueConfigManager::singleton()->invite_announce_cost.second;
    // The server alone judges whether the league can pay.
    askToSpendGold(kAnnounce, {.gold = cost}, [] { sendMessage(CMSG_REQUEST_BROADCAST_INVITE{}); });
}
