/*
 * Runs the technology screen: a list of tab headers, each of which can have its tree opened
 * beneath it, and a panel for the study in progress. initUI reads level totals and limits, opens
 * the last operated tab or a default one, and scrolls to it. Tab i shows type i + 1, but m_totals
 * is indexed by type, so m_totals[i] belongs to the type before the tab's own. Whether a tab is
 * open is read from the visibility of its marker in m_expanded. Science events refresh the totals,
 * the open trees and the study panel.
 */
#include "UI/league/tech/CLeagueTechUI.h"

#include "Engine/actions/Actions.h"
#include "Engine/layout/LayoutPass.h"
#include "Engine/widgets/ImageView.h"
#include "Engine/widgets/ListView.h"
#include "Engine/widgets/Text.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/league/tech/CLeagueDonateUI.h"
#include "UI/league/tech/CLeagueTechCell.h"
#include "UI/league/tech/CLeagueTechDonate.h"
#include "UI/league/tech/CLeagueUpradeUI.h"
#include "UI/league/tech/LeagueTechRules.h"
#include "base/Formatting.h"
#include "config/league/CLeagueTechConfig.h"
#include "data/player/CUserManager.h"
#include "data/player/PlayerUser.h"

#include <algorithm>
#include <string>

using namespace engine;

namespace {

std::string indexed(const char* prefix, int index)
{
    return prefix + std::to_string(index);
}

} // namespace

CLeagueTechUI::CLeagueTechUI()
{
    CUserManager::singleton()->RegListener(this);
    CLeagueTechManager::singleton()->RegListener(this);
    // The listener is registered under this and its lambda captures this, so the destructor has to
    // remove it along with the two registrations above.
    LeagueDataManager::getInstance()->registerListener(
        this, [this](LeagueDataManager::eEvent event, const auto&) { onLeagueMoneyChange(event); });
}

CLeagueTechUI::~CLeagueTechUI()
{
    CUserManager::singleton()->UnRegListener(this);
    CLeagueTechManager::singleton()->UnRegListener(this);
    LeagueDataManager::getInstance()->unregisterListener(this);
}

void CLeagueTechUI::bindController(const Finder& find, const BindByName& onClick, const BindByPtr&)
{
    for (const char* caption : {"m_pTextTitle", "m_pTextScience_0", "m_pTextDonate", "m_pTextMithril"})
        fillText(find.optional<Text>(caption));
    m_pTextNum = find.optional<Text>("m_pTextNum");
    find(m_pListViewAll, "m_pListViewAll");
    find(m_pTextNow, "m_pTextNow");
    find(m_pPanel_0, "Panel_0");
    find(m_pTextName, "m_pTextName");
    find(m_pTextLv_0, "m_pTextLv_0");
    find(m_pImageTechicon_0, "m_pImageTechicon_0");
    find(m_pTextConsuming, "m_pTextConsuming");
    // The captions of all tabs share one style, taken from the text id of the first tab's caption.
    const TextInfo tabStyle =
        TextConfigManager::singleton()->getConfig(ownTextId(find.optional<Text>("m_pTextType_0")).AsStdString());
    for (int tab = 0; tab < kTabs; ++tab) {
        const auto i = static_cast<size_t>(tab);
        find(m_expanded[i], indexed("m_pImage_Up", tab));
        find(m_collapsed[i], indexed("m_pImageIcon", tab));
        find(m_progress[i], indexed("m_pCellText_", tab));
        find(m_headers[i], indexed("m_pCell_", tab));
        // A hidden marker means a collapsed tab, so the screen starts with no tree counted in the
        // list.
        safeVisible(m_expanded[i], false);
        setStyledText(find.optional<Text>(indexed("m_pTextType_", tab)), tabStyle, SSString(std::to_string(tab + 1)));
        // Types count from 1 and tabs from 0: a tap on tab 2 reports type 3.
        onClick(indexed("m_pCell_", tab), [this, tab] { onClickTechType(static_cast<E_TECH_TYPE>(tab + 1)); });
    }
    onClick("m_pButtonDonate", [] { CLeagueDonateUI::showUI(false); });
    onClick("m_pPanel_Sure", [this] { onClickUpTech(); });
}

void CLeagueTechUI::initUI()
{
    if (m_pTextNum) {
        m_money = LeagueDataManager::getInstance()->getLeagueInfo().money;
        fillText(m_pTextNum, m_money);
    }
    if (GetMainPlayer()) {
        const CLeagueTechManager* const manager = CLeagueTechManager::singleton();
        // For tab 2, which shows type 3, m_limits[2] is the limit of type 3 and m_totals[2] the
        // levels gained in type 2; isLocked compares the two. Both arrays have to be filled before
        // a tab is opened, because addTech asks isLocked whether to grey the tree.
        for (size_t type = 0; type < m_totals.size(); ++type) {
            m_totals[type] = manager->getCurTotalLevByType(static_cast<E_TECH_TYPE>(type));
            m_limits[type] = CLeagueTechConfig::singleton()->getLimitByType(static_cast<E_TECH_TYPE>(type + 1));
        }
        const int firstLocked = league_tech::firstLockedTab(m_totals, m_limits);
        for (int tab = 0; tab < kTabs; ++tab) {
            const auto i = static_cast<size_t>(tab);
            // At most one tab shows its progress. doDefaultOperate later looks for this visible
            // text to choose the tab it opens.
            safeVisible(m_progress[i], tab == firstLocked);
            if (tab == firstLocked)
                fillText(m_progress[i], m_totals[i], m_limits[i]);
        }
    }
    if (!doLastOperate())
        doDefaultOperate();
    flashTechInfo();
}

bool CLeagueTechUI::isTabExpanded(int tab) const
{
    // The index is used unchecked, so callers keep it within the tabs. A tab without a marker
    // counts as collapsed.
    const Node* marker = m_expanded[static_cast<size_t>(tab)];
    return marker && marker->isVisible();
}

bool CLeagueTechUI::isLocked(int tab) const
{
    return league_tech::isTabLocked(m_limits[static_cast<size_t>(tab)], m_totals[static_cast<size_t>(tab)]);
}

CLeagueTechCell* CLeagueTechUI::treeOf(int tab) const
{
    return tab >= 0 && tab < kTabs ? m_trees[static_cast<size_t>(tab)] : nullptr;
}

// Gives the list index of a tab's tree, whether it is there already or about to be inserted. Each
// tab before it takes one item for its header and a second if expanded, and the starting 1 steps
// over the tab's own header. For tab 2 with only tab 0 open: 1 + 2 + 1 = 4, after header, tree,
// header, header.
int CLeagueTechUI::getListViewByIndex(int tab) const
{
    int position = 1;
    for (int before = 0; before < tab; ++before)
        position += isTabExpanded(before) ? 2 : 1;
    return position;
}

void CLeagueTechUI::onClickTechType(E_TECH_TYPE type)
{
    if (static_cast<int>(type) > 0)
        clickTechType(static_cast<int>(type) - 1);
}

void CLeagueTechUI::clickTechType(int tab)
{
    if (tab < 0 || tab >= kTabs)
        return;
    const auto i = static_cast<size_t>(tab);
    // Acts as a toggle and leaves other open tabs as they are. The marker may change before the
    // list does, because getListViewByIndex looks only at the tabs before this one.
    if (isTabExpanded(tab)) {
        safeVisible(m_expanded[i], false);
        safeVisible(m_collapsed[i], true);
        delTech(tab);
    } else {
        safeVisible(m_expanded[i], true);
        safeVisible(m_collapsed[i], false);
        addTech(tab);
    }
}

void CLeagueTechUI::addTech(int tab)
{
    CLeagueTechCell* tree = CLeagueTechCell::create(static_cast<E_TECH_TYPE>(tab + 1), isLocked(tab));
    m_trees[static_cast<size_t>(tab)] = tree;
    if (m_pListViewAll)
        m_pListViewAll->insertItem(tree, getListViewByIndex(tab));
}

void CLeagueTechUI::delTech(int tab)
{
    if (m_pListViewAll)
        m_pListViewAll->removeItem(getListViewByIndex(tab));
    // Forgotten together with the list item, so that flashUI and treeOf no longer reach a tree
    // that has been removed.
    m_trees[static_cast<size_t>(tab)] = nullptr;
}

// Returns false when there is no last operated technology or its type has no tab, and initUI then
// falls back to doDefaultOperate.
bool CLeagueTechUI::doLastOperate()
{
    const int last = CLeagueTechManager::singleton()->getLastOperateTechId();
    if (last == 0)
        return false;
    // The row of level 0 is fetched only to learn which type the technology belongs to.
    const TechInfo* row = CLeagueTechConfig::singleton()->getTechInfo(last, 0);
    if (!row || static_cast<int>(row->Type) < 1)
        return false;
    const int tab = static_cast<int>(row->Type) - 1;
    if (tab >= kTabs)
        return false;
    // This toggles, so the tab has to be collapsed at this point, as it is after bindController.
    clickTechType(tab);
    if (!m_pListViewAll)
        return true;
    // The tree has only just been inserted; its position has to be laid out before it is read
    // below.
    m_pListViewAll->forceDoLayout();
    if (const CLeagueTechCell* tree = treeOf(tab)) {
        // Scrolls the technology's row to the top of the list. With a list height of 800, rows of
        // 150, titles of 40, the tree at 600, two rows and one title below: 800 - 450 - 600 - 40 =
        // -290. A positive result is cut to 0, so the container never moves above its lowest
        // scroll position.
        const float y = m_pListViewAll->getContentSize().height -
                        tree->getBaseHeight() * static_cast<float>(tree->getLastTecLine() + 1) - tree->getPositionY() -
                        tree->getTitleHeight() * static_cast<float>(tree->getLastTecTab());
        m_pListViewAll->setInnerContainerPosition({0, std::min(y, 0.0f)});
    }
    return true;
}

void CLeagueTechUI::doDefaultOperate()
{
    // Opens the tab before the one that shows progress: progress on tab 3 opens tab 2. Progress on
    // tab 0 or 1 opens tab 0, and with none visible the last tab is opened.
    int tab = kTabs - 1;
    const auto shows = [this](int index) {
        const Node* text = m_progress[static_cast<size_t>(index)];
        return text && text->isVisible();
    };
    if (shows(0) || shows(1)) {
        tab = 0;
    } else {
        for (int k = 2; k < kTabs; ++k) {
            if (shows(k)) {
                tab = k - 1;
                break;
            }
        }
    }
    clickTechType(tab);
    if (!m_pListViewAll)
        return;
    m_pListViewAll->forceDoLayout();
    if (const Node* header = m_headers[static_cast<size_t>(tab)]) {
        // Half the header's height is added to its position to reach its upper edge: 800 - 50 -
        // 1000 = -250 for a header 100 high at 1000 in a list of 800.
        const float y =
            m_pListViewAll->getContentSize().height - header->getContentSize().height / 2 - header->getPositionY();
        m_pListViewAll->setInnerContainerPosition({0, std::min(y, 0.0f)});
    }
}

void CLeagueTechUI::onLeagueTechEvent(E_LEAGUE_TECH_EVENT_TYPE event)
{
    if (event == E_LEAGUE_TECH_EVENT_SCIENCE_INFO)
        flashUI();
}

void CLeagueTechUI::flashUI()
{
    const CLeagueTechManager* const manager = CLeagueTechManager::singleton();
    for (size_t type = 0; type < m_totals.size(); ++type) {
        const int total = manager->getCurTotalLevByType(static_cast<E_TECH_TYPE>(type));
        // Types whose total has not changed are skipped, so their trees are not redrawn.
        if (total == m_totals[type])
            continue;
        if (type < kTabs) {
            if (m_totals[type] == 0 && m_trees[type] && m_limits[type] >= 1)
                m_trees[type]->setAllCellGray(false);
            m_totals[type] = total;
            if (m_progress[type])
                fillText(m_progress[type], total, m_limits[type]);
        } else {
            m_totals[type] = total;
        }
        // One total concerns two tabs. A rise in type 2 changes the progress text of tab 2, which
        // shows type 3, and the levels in the tree of tab 1, which shows type 2 itself.
        if (type >= 1 && m_trees[type - 1])
            m_trees[type - 1]->flashAllCell();
    }
    flashTechInfo();
}

void CLeagueTechUI::flashTechInfo()
{
    CLeagueTechManager* const manager = CLeagueTechManager::singleton();
    m_shownRemaining = manager->getStudyTechTime();
    // A study without time left counts as none, whatever id the manager holds. The id 0 then hides
    // the panel and makes onClickUpTech ignore taps.
    m_shownStudyId = m_shownRemaining >= 1 ? manager->getStudyTechId() : 0;
    const bool studying = m_shownStudyId != 0;
    safeVisible(m_pTextNow, !studying);
    safeVisible(m_pTextName, studying);
    safeVisible(m_pPanel_0, studying);
    safeVisible(m_pTextConsuming, studying);
    if (!studying)
        return;
    const LeagueTechInfo* info = manager->getLeagueTechInfo(m_shownStudyId);
    if (!info || !info->row)
        return;
    fillText(m_pTextName, tableText(info->row->Tid));
    runShowLongTextAction(m_pTextName);
    fillText(m_pTextLv_0, info->row->Lv);
    setImageTexture(m_pImageTechicon_0, info->row->Icon);
    flashTechTime();
}

// Shows the remaining time, lowers it and calls itself again a second later, until fewer than 1 is
// left. From 2 it shows 2, then 1, and the third call returns.
void CLeagueTechUI::flashTechTime()
{
    if (m_shownRemaining < 1 || !m_pTextConsuming)
        return;
    safeVisible(m_pTextConsuming, true);
    // flashTechInfo can start the countdown while a tick is pending; without this stop two chains
    // would run and the time would fall twice as fast.
    m_pTextConsuming->stopAllActions();
    m_pTextConsuming->runAction(act::callAfter(1, [this] { flashTechTime(); }));
    fillText(m_pTextConsuming, SSString(FormateDateTime(static_cast<uint32_t>(m_shownRemaining))));
    --m_shownRemaining;
}

void CLeagueTechUI::onClickUpTech()
{
    if (m_shownStudyId < 1)
        return;
    CLeagueTechManager* const manager = CLeagueTechManager::singleton();
    const LeagueTechInfo* info = manager->getLeagueTechInfo(m_shownStudyId);
    if (!info)
        return;
    // The panel keeps its id until the next refresh, so the study may have ended since. The
    // manager's present time therefore decides: donation while it runs, the upgrade dialog once it
    // is 0.
    if (manager->getStudyTechTime() != 0)
        CLeagueTechDonate::showUI(false, {.techId = info->techId});
    else
        CLeagueUpradeUI::showUI(false, {.techId = info->techId});
}

void CLeagueTechUI::onLeagueMoneyChange(LeagueDataManager::eEvent event)
{
    if (event != LeagueDataManager::eEvent::AttributeChanged || !m_pTextNum)
        return;
    const int64_t money = LeagueDataManager::getInstance()->getLeagueInfo().money;
    // The event also fires for other league attributes, so the label is rewritten only when the
    // money itself differs from the last amount shown.
    if (money != m_money) {
        m_money = money;
        fillText(m_pTextNum, m_money);
    }
}
