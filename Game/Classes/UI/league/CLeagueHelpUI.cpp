/*
 * Lists the league's open help requests and keeps the rows in step with LeagueHelpDataManager.
 * initList builds all rows, the player's own first, and later the manager's callbacks change,
 * insert or remove single rows. Each row holds its own copy of the request and draws from that
 * alone, so new data has to be set before refresh. Clicks only send through the manager; they do
 * not alter a row themselves.
 */
#include "UI/league/CLeagueHelpUI.h"

#include "Engine/widgets/Button.h"
#include "Engine/widgets/ImageView.h"
#include "Engine/widgets/ListView.h"
#include "Engine/widgets/LoadingBar.h"
#include "Engine/widgets/Text.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/league/CLeagueHelpUICell.h"
#include "config/city/CClientBuildingConfigManager.h"
#include "config/display/CLordHeadConfig.h"
#include "config/science/ScienceConfig.h"
#include "config/text/TextConfigManager.h"
#include "data/league/LeagueHelpDataManager.h"
#include "data/player/PlayerUser.h"

#include <algorithm>

using namespace engine;

namespace {

/// What a row says is being helped, by the kind of help; the third is not used.
constexpr const char* kJobTexts[] = {"guild_help_explain1", "guild_help_explain2", "guild_help_explain3",
                                     "guild_help_explain4"};

uint64_t ownId()
{
    return static_cast<uint64_t>(GetMainPlayer()->getJovID());
}

} // namespace

CLeagueHelpUICell* CLeagueHelpUICell::create(const SLeagueHelpInfo& request)
{
    auto* cell = createFromFile<CLeagueHelpUICell>("ui/alliance_help_list.csb");
    // The row takes over the size of its loaded layout, so that the list has a size to place it
    // by.
    if (engine::Node* root = cell->getRootNode())
        cell->setContentSize(root->getContentSize());
    cell->m_request = request;
    cell->refresh();
    return cell;
}

void CLeagueHelpUICell::bindController(const Finder& find, const BindByName& onClick, const BindByPtr&)
{
    find(m_pTextName, "m_pTextName");
    find(m_pButtonHelp, "m_pButtonHelp");
    find(m_pTextHelp, "m_pTextHelp");
    find(m_pImageHero, "m_pImageHero");
    find(m_pLoadingBar, "m_pLoadingBar");
    find(m_pTextNum, "m_pTextNum");
    onClick("m_pButtonHelp", [this] { onClickHelp(); });
}

bool CLeagueHelpUICell::isMyData(const SLeagueHelpInfo& request) const
{
    // updateUI depends on this match still holding after a request's help count has changed.
    return m_request.isSameRequest(request);
}

void CLeagueHelpUICell::refresh()
{
    const SLeagueHelpInfo& request = m_request;
    setText(m_pTextName, "guild_help_name", request.requesterName);
    runShowLongTextAction(m_pTextName);

    const TextConfigManager& texts = *TextConfigManager::singleton();
    switch (request.job.type) {
    case EHelpType::Building: {
        const auto* row = CClientBuildingConfigManager::singleton()->getInfo(
            static_cast<BuildingType>(request.job.targetKind), request.level);
        // The table is asked with the level as held, while the text names the next one: a request
        // at level 4 reads 5. A building without a row gets an empty name.
        setText(m_pTextHelp, kJobTexts[0], row ? texts.getText(row->name_tid) : SSString(), request.level + 1);
        break;
    }
    case EHelpType::Research: {
        const auto* science = ScienceConfig::singleton()->getScienceInfoByScienceId(request.job.targetId);
        setText(m_pTextHelp, kJobTexts[1], science ? texts.getText(science->Tid) : SSString(), request.level + 1);
        break;
    }
    case EHelpType::Healing:
        // Healing has no name to show, and its level goes in unchanged, without the step to the
        // next one.
        setText(m_pTextHelp, kJobTexts[3], SSString(), request.level);
        break;
    default:
        // Clears the label, so a refreshed row does not keep the text of an earlier kind.
        setString(m_pTextHelp, "");
        break;
    }
    runShowLongTextAction(m_pTextHelp);

    // The check keeps the division from a maximum of 0. The sum is in whole numbers: 3 helps of 7
    // give 300 / 7 = 42 percent.
    if (request.maxHelps != 0 && m_pLoadingBar)
        m_pLoadingBar->setPercent(static_cast<float>(request.helpsReceived * 100 / request.maxHelps));
    setText(m_pTextNum, "guild_help_helper", request.helpsReceived, request.maxHelps);
    // The player's own request is listed but offers no help button.
    if (request.requesterId == ownId())
        safeVisible(m_pButtonHelp, false);
    if (const LordHeadInfo* head = CLordHeadConfig::singleton()->getHeadInfo(request.head);
        head && !head->smallIcon.empty())
        setImageTexture(m_pImageHero, head->smallIcon);
}

void CLeagueHelpUICell::onClickHelp()
{
    LeagueHelpDataManager::singlton()->sendHandle(m_request.key());
}

CLeagueHelpUI::CLeagueHelpUI()
{
    // Bound before bindController has found the widgets, so the handlers must cope with a list
    // that is still null.
    LeagueHelpDataManager::singlton()->bindRequestRemoved(
        this, [this](const SLeagueHelpInfo& request) { removeCell(request); });
    LeagueHelpDataManager::singlton()->bindRequestChanged(
        this, [this](const SLeagueHelpInfo& request) { updateUI(request); });
}

void CLeagueHelpUI::bindController(const Finder& find, const BindByName& onClick, const BindByPtr&)
{
    find(m_pListView_1, "m_pListView_1");
    find(m_pTextHelp, "m_pTextHelp");
    find.get<Text>("m_pTextInfo");
    onClick("m_pButton_1", [this] { helpAll(); });
}

void CLeagueHelpUI::initList()
{
    if (!m_pListView_1)
        return;
    m_pListView_1->removeAllItems();
    const LeagueHelpDataManager& manager = *LeagueHelpDataManager::singlton();
    // The other members' requests are all held under any id but the player's.
    for (const uint64_t owner : {ownId(), uint64_t{0}}) {
        for (const SLeagueHelpInfo& request : manager.getVecData(owner)) {
            m_pListView_1->pushBackItem(CLeagueHelpUICell::create(request));
        }
    }
    // The text stands in for an empty list only.
    safeVisible(m_pTextHelp, m_pListView_1->getItemCount() == 0);
}

void CLeagueHelpUI::freshUI()
{
    if (m_pListView_1)
        initList();
}

// Gives null for a missing list as well as for an unknown request, so removeCell can use the list
// without a check of its own once it has a row.
CLeagueHelpUICell* CLeagueHelpUI::rowOf(const SLeagueHelpInfo& request) const
{
    if (!m_pListView_1)
        return nullptr;
    for (const Ref<Node>& item : m_pListView_1->getItems())
        if (auto* row = dynamic_cast<CLeagueHelpUICell*>(item.get()); row && row->isMyData(request))
            return row;
    return nullptr;
}

void CLeagueHelpUI::updateUI(const SLeagueHelpInfo& request)
{
    if (!m_pListView_1)
        return;
    // A request that already has a row is redrawn in place, so its position in the list stays.
    if (CLeagueHelpUICell* row = rowOf(request)) {
        row->setData(request);
        row->refresh();
        return;
    }
    // One new request is one more row: the player's own come first, each part in the manager's order.
    const LeagueHelpDataManager& manager = *LeagueHelpDataManager::singlton();
    int index = 0;
    for (const uint64_t owner : {ownId(), uint64_t{0}}) {
        const std::vector<SLeagueHelpInfo>& requests = manager.getVecData(owner);
        const auto held = std::find_if(requests.begin(), requests.end(), [&request](const SLeagueHelpInfo& other) {
            return other.isSameRequest(request);
        });
        if (held != requests.end()) {
            CLeagueHelpUICell* row = CLeagueHelpUICell::create(*held);
            if (!row)
                return;
            // Adds the place within this part to the size of the parts before it. With two own
            // requests, the second of the other members' goes in at 2 + 1 = 3.
            index += static_cast<int>(held - requests.begin());
            // The list may hold fewer rows than the manager has requests, so the index is held to
            // the end of the list.
            m_pListView_1->insertItem(row, std::min(index, m_pListView_1->getItemCount()));
            m_pListView_1->requestDoLayout();
            safeVisible(m_pTextHelp, false);
            return;
        }
        index += static_cast<int>(requests.size());
    }
    // Reached when the manager holds no such request in either part; the list is then built anew
    // from what it does hold.
    initList();
}

void CLeagueHelpUI::removeCell(const SLeagueHelpInfo& request)
{
    if (CLeagueHelpUICell* row = rowOf(request)) {
        m_pListView_1->removeItem(m_pListView_1->getIndex(row));
        m_pListView_1->requestDoLayout();
    }
}

void CLeagueHelpUI::helpAll()
{
    LeagueHelpDataManager::singlton()->sendHelpAll();
}
