/*
 * Runs the research building's screen. Opening it and every research reply both go through
 * onReciveServerMsgReturn, which rebuilds the page of the last studied category, puts the saved
 * scroll position back and hands over to createAndShowScienceType. A tab click goes straight to
 * that last step, which builds a page only when its list is still empty. The numeric value of a
 * category is the index into the lists, captions and node counts, so these must stay in the same
 * order.
 */
#include "UI/city/science/CScienceMainUI.h"

#include "Engine/layout/LayoutPass.h"
#include "Engine/widgets/ImageView.h"
#include "Engine/widgets/ListView.h"
#include "Engine/widgets/Text.h"
#include "UI/city/science/ScienceRules.h"
#include "UI/city/science/ScienceTreeSkill_First.h"
#include "UI/city/science/ScienceTreeUI.h"
#include "UI/framework/WidgetUtils.h"
#include "base/Logging.h"
#include "config/city/CClientBuildingConfigManager.h"
#include "config/science/ScienceConfig.h"
#include "data/science/CScienceManager.h"

#include <cmath>

using namespace engine;

namespace {

constexpr size_t kCategories = kScienceTypeCount;
constexpr char kTreePrefix[] = "tree/";

// If the enum could hold a negative value, the cast would turn it into a very large one, so a
// single test against kCategories rejects bad values at both ends.
size_t indexOf(ScienceType category)
{
    return static_cast<size_t>(category);
}

} // namespace

CScienceMainUI::CScienceMainUI()
{
    // The handler captures this dialog and is registered under its address, so the destructor has
    // to remove it or a later reply would call into a destroyed object. The kind of action is
    // ignored: each reply triggers the same rebuild.
    CScienceManager::singleton()->bindScienceActionBack(this, [this](ScienceAction) { onReciveServerMsgReturn(); });
}

CScienceMainUI::~CScienceMainUI()
{
    CScienceManager::singleton()->unBindScienceActionBack(this);
}

void CScienceMainUI::handleCustomData(const ShowData& data)
{
    // Only the level is kept, not the pointer. Without building info the level stays as it was, 0
    // on a new dialog.
    if (data.info)
        m_buildingLevel = data.info->level;
}

void CScienceMainUI::bindController(const Finder& find, const BindByName& onClick, const BindByPtr&)
{
    static constexpr Tab kTabs[] = {
        {"m_pLayer_One", "Image_3", ScienceType::Resources},
        {"m_pLayer_Two", "Image_6", ScienceType::Defence},
        {"m_pLayer_Three", "Image_4", ScienceType::Military},
        {"m_pLayer_Four", "Image_5", ScienceType::Development},
    };
    m_tabs.bind(find, onClick, kTabs, [this](const Tab& tab) { onClickScienceType(tab.category); });
    find(m_pTextInfo, "m_pTextInfo");
    find(m_loadingBarImage, "Image_4");
    const char* const lists[] = {"ListView_1", "ListView_2", "ListView_3", "ListView_4"};
    const char* const captions[] = {"m_pTextOne", "m_pTextTwo", "m_pTextThree", "m_pTextFour"};
    for (size_t i = 0; i < kCategories; ++i) {
        find(m_lists[i], lists[i]);
        find(m_captions[i], captions[i]);
    }
}

void CScienceMainUI::initControls()
{
    fillText(m_pTextInfo, m_buildingLevel);
    for (Text* caption : m_captions)
        fillText(caption);
    // Must come after the lists are bound, since it fills one of them.
    onReciveServerMsgReturn();
    // The call above returns early for a category out of range. In that case this loop matches no
    // index and hides all the lists.
    const ScienceType category = lastResearchCategory();
    for (size_t i = 0; i < kCategories; ++i)
        safeVisible(m_lists[i], i == indexOf(category));
    setScienceButtonGray(category);
}

void CScienceMainUI::initData(const ShowData&)
{
    const CScienceManager& manager = *CScienceManager::singleton();
    // getEndingTime gives the time left, not a moment. A current id of 12 with 0 left is reported;
    // a current id below 1 means that nothing is being studied and nothing is sent.
    if (manager.getAllScienceInfo()->currentId >= 1 && manager.getEndingTime() == 0)
        CScienceManager::singleton()->sendMsgCompleteByTimeOver();
}

ScienceType CScienceMainUI::lastResearchCategory()
{
    const int last = CScienceManager::singleton()->getAllScienceInfo()->lastId;
    const Science_Info* info = ScienceConfig::singleton()->getScienceInfoByScienceId(last);
    // An id that the table does not know falls back to Resources, so the screen still has a page
    // to open on.
    return info ? info->category() : ScienceType::Resources;
}

// Null for a category out of range and for a list that was not bound; callers have to test the
// result.
ListView* CScienceMainUI::getCategoryList(ScienceType category) const
{
    const size_t index = indexOf(category);
    return index < kCategories ? m_lists[index] : nullptr;
}

void CScienceMainUI::allocInfo(ScienceTypeUI_Info& info, ScienceType category)
{
    const size_t index = indexOf(category);
    // Pages are numbered from 1 and categories from 0: the category with value 2 gets page 3. For
    // a category out of range the node count is left untouched.
    info.pageIndex = static_cast<int>(index) + 1;
    info.category = category;
    if (index < kCategories)
        info.nodeCount = ScienceTreeUI::kCategoryNodeCounts[index];
}

void CScienceMainUI::fillCategoryPage(ScienceType category)
{
    ListView* list = getCategoryList(category);
    if (!list)
        return;
    // A list holds at most one page. createAndShowScienceType takes an empty list as "not built
    // yet" and getWidgetAsync takes the first item as the page, so the old page has to go before
    // the new one is added.
    list->removeAllItems();
    ScienceTypeUI_Info info;
    allocInfo(info, category);
    // The page reports back through these two: one records its category as the current one, the
    // other saves the list's scroll position, which the next rebuild reads.
    ResearchScreenLink screen{.keepCategory = guarded([this](ScienceType kept) { setCurReserchType(kept); }),
                              .keepListPlace = guarded([this](ScienceType kept) { setReseachListViewPos(kept); })};
    // If no page can be created the list stays empty, and the next time the category is shown it
    // is tried again.
    if (ScienceTreeUI* page = ScienceTreeUI::createCell(info.pageIndex, info.category, info.nodeCount, screen))
        list->pushBackItem(page);
}

void CScienceMainUI::onReciveServerMsgReturn()
{
    LOG_INFO("get messge");
    const ScienceType category = lastResearchCategory();
    if (indexOf(category) >= kCategories)
        return;
    fillCategoryPage(category);
    LOG_INFO("out messge Middle");
    const CScienceManager& manager = *CScienceManager::singleton();
    // The saved position is applied only when the last research is in the table. Otherwise the
    // category is just the Resources fallback.
    if (ScienceConfig::singleton()->getScienceInfoByScienceId(manager.getAllScienceInfo()->lastId)) {
        ListView* list = getCategoryList(category);
        if (!list)
            return;
        const Vec2 remembered = manager.getListViewRecordPosition();
        // The cast drops the fraction, so a y of -0.6 counts as 0 and the list keeps its starting
        // place, while -350 is restored.
        if (static_cast<int>(remembered.y) != 0) {
            // The layout has to run before the move, so that the new page is already in place when
            // the container gets its position.
            list->forceDoLayout();
            list->getInnerContainer()->setPosition(remembered);
        }
    }
    // This also changes the visible tab: a reply brings the player to the category of the last
    // research even if another one was open.
    createAndShowScienceType(category);
    LOG_INFO("out messge end");
}

void CScienceMainUI::onClickScienceType(ScienceType category)
{
    createAndShowScienceType(category);
}

void CScienceMainUI::createAndShowScienceType(ScienceType category)
{
    ListView* list = getCategoryList(category);
    if (!list)
        return;
    // A page that already exists is kept as it is. Only the first visit to a tab, or a visit after
    // a failed build, creates one here.
    if (list->getItemCount() == 0)
        fillCategoryPage(category);
    for (size_t i = 0; i < kCategories; ++i)
        safeVisible(m_lists[i], i == indexOf(category));
    setScienceButtonGray(category);
    m_current = category;
    if (m_onCategory) {
        // The member is emptied before the call, so the callback runs once and may itself register
        // a new one without that being wiped afterwards.
        const CategoryCallback callback = std::exchange(m_onCategory, nullptr);
        callback(category);
    }
}

void CScienceMainUI::setScienceButtonGray(ScienceType category)
{
    // The tab is found by its category and not by its position, so the order of the tab table does
    // not matter here.
    m_tabs.light(m_tabs.find([category](const Tab& tab) { return tab.category == category; }));
}

void CScienceMainUI::showLoadingBarImage()
{
    safeVisible(m_loadingBarImage, false);
}

void CScienceMainUI::setReseachListViewPos(ScienceType category)
{
    // The position is kept in the manager and not in this dialog, so it outlives the dialog and is
    // there when the screen is opened again.
    if (ListView* list = getCategoryList(category))
        CScienceManager::singleton()->setListViewRecordPostion(list->getInnerContainer()->getPosition());
}

void CScienceMainUI::onClickDetailInfo()
{
    const ScienceState& state = *CScienceManager::singleton()->getAllScienceInfo();
    // Nothing opens unless a research is running with a positive duration and, below, is known to
    // the table.
    if (state.currentId < 1 || state.duration <= 0)
        return;
    const Science_Info* info = ScienceConfig::singleton()->getScienceInfoByScienceId(state.currentId);
    if (!info)
        return;
    ScienceTreeSkill_First::showUI(false, {info->category(), state.currentId, "ui/science_check1.csb", 0, {}});
}

// Only the first visible list is asked. For "tree/node" the page receives "node": std::size counts
// the closing zero, so 6 - 1 = 5 characters are cut. The result is true even if that list has no
// page, and the callback is then not passed on. Without a visible list the full name goes to the
// base class.
bool CScienceMainUI::getWidgetAsync(const std::string& name, const WidgetCallback& callback)
{
    if (name.starts_with(kTreePrefix)) {
        for (ListView* list : m_lists) {
            if (!list || !list->isVisible())
                continue;
            if (list->getItemCount() > 0)
                if (auto* page = dynamic_cast<ScienceTreeUI*>(list->getItems().front().get())) {
                    // A page that came with the server's reply is placed in the list only at the list's next
                    // layout; the control is handed over where it will be seen.
                    list->forceDoLayout();
                    page->getWidgetAsync(name.substr(std::size(kTreePrefix) - 1), callback);
                }
            return true;
        }
    }
    return IUniqueDialog::getWidgetAsync(name, callback);
}
