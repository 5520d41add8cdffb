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
        if (rank == kLeagueRankApplicant || rank >= kFirstUnlistedRank)
            continue;
        ListCell* cell = ListCell::create();
        m_list->pushBackItem(cell);
        cell->initData(rank, false);
    }
    m_list->forceDoLayout();
}

LeagueMemberPowerListUI::ListCell* LeagueMemberPowerListUI::ListCell::create()
{
    auto* cell = new ListCell;
    ReleasePool::add(cell);
    cell->setAnchorPoint({0, 0});
    return cell;
}

void LeagueMemberPowerListUI::ListCell::initData(uint32_t rank, bool expanded)
{
    const LeagueConfigManager& table = *LeagueConfigManager::singleton();
    const LeagueConfigManager::LvIconInfo* row = table.getPowerLvIcon(rank);
    if (!row) {
        setContentSize({});
        return;
    }
    m_title = createFromFile<IBaseUIComponent>("ui/alliance_view_2.csb");
    m_title->setAnchorPoint({0.5F, 0});
    m_title->setPositionX(m_title->getContentSize().width / 2);
    addChild(m_title);
    Widget* tap = m_title->findController<Widget>("m_pLayerBtn");
    if (!tap)
        tap = m_title;
    tap->onClick([this] { onTitleClicked(); });
    setText(m_title->findController<Text>("m_pTextName"), row->tid);
    setImageTexture(m_title->findController<ImageView>("m_pImgLv"), row->icon);
    safeVisible(m_title->findController<Node>("Image_12"), false);
    safeVisible(m_title->findController<Node>("m_pTextPeople"), false);
    safeVisible(m_title->findController<Node>("m_pImgGreen"), false);
    m_pButtonOn = m_title->findController<Node>("m_pButton_On");
    m_pButtonOff = m_title->findController<Node>("m_pButton_Off");

    m_body = createFromFile<IBaseUIComponent>("ui/alliance_competence_list_1.csb");
    addChild(m_body);
    auto* lines = m_body->findController<ListView>("m_pListView");
    const float baseHeight = m_body->getContentSize().height - (lines ? lines->getContentSize().height : 0);
    m_permissionCount = 0;
    for (ELeagueQualityType permission : table.permissionIds) {
        const LeagueConfigManager::PowerInfo* info = table.getPowerInfo(permission);
        if (!info || info->tid.empty() || (info->power & rank) == 0 || !lines)
            continue;
        auto* line = createFromFile<IBaseUIComponent>("ui/alliance_competence_list_2.csb");
        setText(line->findController<Text>("m_pTextPermissions"), info->tid);
        lines->pushBackItem(line);
        ++m_permissionCount;
    }
    float listHeight = 0;
    if (lines) {
        lines->forceDoLayout();
        listHeight = lines->getInnerContainerSize().height;
        lines->setContentSize({lines->getContentSize().width, listHeight});
        lines->forceDoLayout();
        lines->scrollToItem(0);
    }
    m_body->setContentSize({m_body->getContentSize().width, baseHeight + listHeight});
    m_body->layoutUI();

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
    if (!m_body)
        return;
    const bool expand = !m_body->isVisible();
    m_body->setVisible(expand);
    safeVisible(m_pButtonOn, expand);
    safeVisible(m_pButtonOff, !expand);
    relayout();
}

void LeagueMemberPowerListUI::ListCell::relayout()
{
    if (!m_title)
        return;
    const Size title = m_title->getContentSize();
    if (isExpanded()) {
        const float body = m_body->getContentSize().height;
        m_title->setPositionY(body);
        setContentSize({title.width, title.height + body});
    } else {
        m_title->setPositionY(0);
        setContentSize(title);
    }
    for (Node* up = getParent(); up; up = up->getParent()) {
        if (auto* list = dynamic_cast<ListView*>(up)) {
            list->requestDoLayout();
            break;
        }
    }
}
