/*
 * Fills a list with an entry for each rank a member can hold, and lets each entry open onto the
 * permissions of its rank. The layer must be bound before initControls, which builds the list
 * inside it and the entries inside the list. Both the first fill and every later tap end in
 * relayout, which sizes the entry from the visibility of its body and asks the enclosing list to
 * place its entries anew.
 */
#include "UI/league/member/LeagueMemberPowerListUI.h"

#include "Engine/widgets/ImageView.h"
#include "Engine/widgets/ListView.h"
#include "Engine/widgets/Text.h"
#include "UI/framework/WidgetUtils.h"
#include "config/league/LeagueConfigManager.h"

using namespace engine;

namespace {

/// Ranks from this bit on are not ranks a member can hold.
constexpr uint32_t kFirstUnlistedRank = 1U << 30;

} // namespace

void LeagueMemberPowerListUI::bindController(const Finder& find, const BindByName&, const BindByPtr&)
{
    find.get<Widget>("m_pTextInfo");
    find(m_pLayer, "m_pLayer");
}

void LeagueMemberPowerListUI::initControls()
{
    if (!m_pLayer)
        return;
    m_list = create<ListView>(m_pLayer->getContentSize());
    m_list->setAnchorPoint({0, 0});
    m_list->setPosition({0, 0});
    m_pLayer->addChild(m_list);
    for (uint32_t rank : LeagueConfigManager::singleton()->rankIconIds) {
        // Ranks are single bits, so this comparison cuts by bit position: 1 << 29 would still be
        // listed, 1 << 30 is not.
        if (rank == kLeagueRankApplicant || rank >= kFirstUnlistedRank)
            continue;
        ListCell* cell = ListCell::create();
        cell->setInterceptScrollView(m_list);
        // The cell joins the list before it is filled, because relayout, called at the end of
        // initData, finds the list by walking up the parents.
        m_list->pushBackItem(cell);
        cell->initData(rank, false);
    }
    m_list->forceDoLayout();
}

void LeagueMemberPowerListUI::ListCell::bindController(const Finder& find, const BindByName& onClick, const BindByPtr&)
{
    find(m_pTextName, "m_pTextName");
    find(m_pImgLv, "m_pImgLv");
    // The layout file is the one that LeagueMemberTitleCell uses for its titles, so the parts this
    // list has no use for, such as the head count, are hidden.
    for (const char* unused : {"Image_12", "m_pTextPeople", "m_pImgGreen"})
        safeVisible(find.get(unused), false);
    m_pButtonOn = find.get("m_pButton_On");
    m_pButtonOff = find.get("m_pButton_Off");
    // The title opens and closes from its button where the layout has one, else from anywhere on it.
    m_title = find.optional<Widget>("m_pLayerBtn");
    // If the root is not a Widget either, m_title stays null and no tap handler is attached.
    if (m_title)
        onClick("m_pLayerBtn", [this] { onTitleClicked(); });
    else if ((m_title = dynamic_cast<Widget*>(getRootNode())))
        m_title->onClick([this] { onTitleClicked(); });
}

// Meant for one call per cell, since each call creates and adds another body.
void LeagueMemberPowerListUI::ListCell::initData(uint32_t rank, bool expanded)
{
    setAnchorPoint({0, 0});
    const LeagueConfigManager& table = *LeagueConfigManager::singleton();
    const LeagueConfigManager::LvIconInfo* row = table.getPowerLvIcon(rank);
    m_shown = row != nullptr;
    if (Node* title = getRootNode())
        title->setVisible(m_shown);
    if (!row) {
        // A rank without a row keeps its place in the list but takes no room, and m_shown keeps
        // later taps and layouts away from it.
        setContentSize({});
        return;
    }
    setText(m_pTextName, row->tid);
    setImageTexture(m_pImgLv, row->icon);

    m_body = createFromFile<IBaseUIComponent>("ui/alliance_competence_list_1.csb");
    addChild(m_body);
    auto* lines = m_body->findController<ListView>("m_pListView");
    // The height of the body without its list, kept so that the body can grow with the lines. A
    // body of 100 with a list of 60 gives 40; if the lines then need 150, the body becomes 190.
    const float baseHeight = m_body->getContentSize().height - (lines ? lines->getContentSize().height : 0);
    m_permissionCount = 0;
    for (ELeagueQualityType permission : table.permissionIds) {
        const LeagueConfigManager::PowerInfo* info = table.getPowerInfo(permission);
        // The power of a permission is a mask of the ranks that have it: a mask of 6 matches ranks
        // 2 and 4, but not 8.
        if (!info || info->tid.empty() || (info->power & rank) == 0 || !lines)
            continue;
        auto* line = createFromFile<IBaseUIComponent>("ui/alliance_competence_list_2.csb");
        setText(line->findController<Text>("m_pTextPermissions"), info->tid);
        lines->pushBackItem(line);
        ++m_permissionCount;
    }
    float listHeight = 0;
    if (lines) {
        // The first pass yields the height of all lines, the list is then made that tall, and the
        // second pass places the lines in the new size.
        lines->forceDoLayout();
        listHeight = lines->getInnerContainerSize().height;
        lines->setContentSize({lines->getContentSize().width, listHeight});
        lines->forceDoLayout();
        lines->scrollToItem(0);
    }
    m_body->setContentSize({m_body->getContentSize().width, baseHeight + listHeight});
    m_body->layoutUI();

    // Visibility has to be set before relayout, which reads it through isExpanded; there is no
    // separate flag for the open state.
    m_body->setVisible(expanded);
    safeVisible(m_pButtonOn, expanded);
    safeVisible(m_pButtonOff, !expanded);
    relayout();
}

bool LeagueMemberPowerListUI::ListCell::isExpanded() const
{
    return m_body && m_body->isVisible();
}

void LeagueMemberPowerListUI::ListCell::onTitleClicked()
{
    if (!m_shown || !m_body)
        return;
    const bool expand = !m_body->isVisible();
    m_body->setVisible(expand);
    safeVisible(m_pButtonOn, expand);
    safeVisible(m_pButtonOff, !expand);
    relayout();
}

void LeagueMemberPowerListUI::ListCell::relayout()
{
    Node* const title = getRootNode();
    if (!m_shown || !title)
        return;
    const Size size = getCellSize();
    // With a title of 80 and a body of 190, the open entry is 270 high and its title sits at 190,
    // above the body. Closed, it is 80 high with the title at 0.
    if (isExpanded()) {
        const float body = m_body->getContentSize().height;
        title->setPositionY(body);
        setContentSize({size.width, size.height + body});
    } else {
        title->setPositionY(0);
        setContentSize(size);
    }
    // Only the nearest enclosing list is asked; a cell outside any list just keeps its new size.
    for (Node* up = getParent(); up; up = up->getParent()) {
        if (auto* list = dynamic_cast<ListView*>(up)) {
            list->requestDoLayout();
            break;
        }
    }
}
