/*
 * Lists the player's own marches out of a territory's garrison and sends the ticked ones home.
 * Each cell reports its box to the dialog, which collects queue ids in m_selected and enables the
 * withdraw button while that is not empty. The withdraw sends the ids in one message, moves the
 * map to the territory and closes both this dialog and the defence dialog. The rows come with the
 * show data, so nothing is requested from the server here.
 */
#include "UI/dominion/garrison/DominionDefendBackUI.h"

#include "Engine/widgets/Button.h"
#include "Engine/widgets/CheckBox.h"
#include "Engine/widgets/ListView.h"
#include "Engine/widgets/Text.h"
#include "UI/common/hero/HeroCellTemplate.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/league/war/DominionDefenceUI.h"
#include "config/dominion/CDominionConfig.h"
#include "data/player/PlayerUser.h"
#include "map/world/RurerevMap.h"
#include "net/MessageSubject.h"
#include "net/messages/garrison.h"

void DominionDefendBackUI::handleCustomData(const ShowData& data)
{
    m_data = data;
}

void DominionDefendBackUI::bindController(const Finder& find, const BindByName& onClick, const BindByPtr&)
{
    for (const char* label : {"m_pTextTitle", "m_pTextWithdraw"})
        fillText(find.get<engine::Text>(label));
    find(m_pListViewAll, "m_pListViewAll");
    find(m_pBtnWithdraw, "m_pBtnWithdraw");
    onClick("m_pBtnWithdraw", [this] { onBtnBack(); });
}

void DominionDefendBackUI::initControls()
{
    for (size_t i = 0; i < m_data.rows.size(); ++i) {
        // Skips other players' rows but keeps the index in the full list. If the player owns the
        // second and fourth of four rows, the cells are titled 2 and 4, not 1 and 2.
        if (m_data.rows[i].playerId != m_data.playerId || !m_pListViewAll)
            continue;
        DominionDefendBackCell* cell = DominionDefendBackCell::create();
        cell->initUI(static_cast<unsigned>(i), m_data.rows[i]);
        cell->setHost(this);
        m_pListViewAll->pushBackItem(cell);
    }
    updateBtnBack();
}

void DominionDefendBackUI::selectQueue(unsigned short queueId)
{
    // The id is key and value alike, so the map serves as a set and a repeated tick changes
    // nothing.
    m_selected[queueId] = queueId;
    updateBtnBack();
}

void DominionDefendBackUI::cancelSelectQueue(unsigned short queueId)
{
    m_selected.erase(queueId);
    updateBtnBack();
}

void DominionDefendBackUI::updateBtnBack()
{
    // m_withdrawEnabled starts as true, so the first call, with nothing ticked, differs from it
    // and really disables the button. Later calls touch the button only when the selection turns
    // empty or stops being empty.
    const bool enabled = !m_selected.empty();
    if (enabled == m_withdrawEnabled)
        return;
    safeEnableButton(m_pBtnWithdraw, enabled);
    SetButtonGray(m_pBtnWithdraw, !enabled);
    m_withdrawEnabled = enabled;
}

void DominionDefendBackUI::onBtnBack()
{
    // The defence dialog may have closed meanwhile (the player left the league, the game restarted softly).
    DominionDefenceUI* host = DominionDefenceUI::_getDialog();
    // The defence dialog must also still show the same territory, as it could have been opened for
    // another one.
    if (m_selected.empty() || !host || host->getHostID() != m_data.dominionId)
        return;
    CMSG_BACK_DEFEND recall;
    for (const auto& [queueId, same] : m_selected)
        recall.queueIds.push_back(queueId);
    sendMessage(recall);
    const DominionInfo* row = CDominionConfig::singleton()->getConfig(static_cast<int>(m_data.dominionId));
    const PlayerUser* player = GetMainPlayer();
    // Moving the map is an extra: without a config row, a player or a map the recall has still
    // been sent, and the dialogs still close.
    if (row && player && RurerevMap::getInstance())
        RurerevMap::getInstance()->focusFromUI(player->getServerId(), static_cast<float>(row->x),
                                               static_cast<float>(row->y), false);
    DominionDefenceUI::closeUI(false);
    // Closing itself comes last, so no member is used after it.
    closeUI(false);
}

DominionDefendBackCell* DominionDefendBackCell::create()
{
    return createFromFile<DominionDefendBackCell>("ui/guild_defheroinfo_hero_cell.csb");
}

void DominionDefendBackCell::bindController(const Finder& find, const BindByName&, const BindByPtr&)
{
    find(m_pTextGrrison, "m_pTextGrrison");
    // Takes the label's own text id before initUI puts a numbered title into the label; both
    // initUI overloads format that id.
    m_titleTextId = ownTextId(m_pTextGrrison);
    for (int i = 0; i < kHeroSlots; ++i)
        find(m_heroSlots[static_cast<size_t>(i)], "m_pNodeHero" + std::to_string(i));
    find(m_pBtnSelect, "m_pBtnSelect");
    if (m_pBtnSelect) {
        m_pBtnSelect->setEventCallback([this](engine::CheckBox*, engine::CheckBox::Event event) {
            // Any event other than Selected counts as clearing the box.
            onClickSel(event == engine::CheckBox::Event::Selected);
        });
    }
}

void DominionDefendBackCell::showHeroes(const std::vector<SMarchArmyInfo>& heroes)
{
    // Stops at the shorter of the two lists: with seven heroes the last two are not shown, with
    // three the last two slots get no portrait. A slot that the layout lacks is passed over
    // without shifting the others.
    for (size_t i = 0; i < heroes.size() && i < m_heroSlots.size(); ++i) {
        if (!m_heroSlots[i])
            continue;
        HeroSelectCell* portrait = HeroSelectCell::create();
        portrait->setTouchEnabled(false);
        portrait->setHero(static_cast<int>(heroes[i].heroId), heroes[i].heroLevel, heroes[i].armyFlag);
        addFitted(m_heroSlots[i], portrait);
    }
}

// With a null row the cell gets only its number. m_hasRow then stays false, and onClickSel ignores
// the box instead of sending a queue id of 0.
void DominionDefendBackCell::initUI(unsigned index, const SLeagueBattlePlayerInfoEx* row)
{
    setText(m_pTextGrrison, m_titleTextId, index + 1);
    if (!row)
        return;
    showHeroes(row->heroes);
    m_queueId = row->queueId;
    m_hasRow = true;
}

void DominionDefendBackCell::initUI(unsigned index, const LeagueWarRallyPlayerCell::PlayerInfo& row)
{
    setText(m_pTextGrrison, m_titleTextId, index + 1);
    showHeroes(row.heroes);
    m_queueId = row.queueId;
    m_hasRow = true;
}

void DominionDefendBackCell::onClickSel(bool selected)
{
    if (!m_host || !m_hasRow)
        return;
    if (selected)
        m_host->selectQueue(m_queueId);
    else
        m_host->cancelSelectQueue(m_queueId);
}
