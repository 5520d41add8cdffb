/*
 * Lets the player choose a building for a slot from a pager, shows the cost, time and requirements
 * of its first level, and starts the build normally or with gold. The pager's current page is the
 * only record of the choice: the texts, prices and the build request all read the building and
 * level from its cell. The slot, types and preselected type must be stored before the pages are
 * built from them. Dragging only restyles the pages, while a page turn or a changed player
 * attribute refreshes the details. Both build buttons end in the same send, after a check for a
 * builder or a question about the gold.
 */
#include "UI/city/building/CCreatePageNewBuildingUI.h"

#include "Engine/actions/Actions.h"
#include "Engine/layout/LayoutPass.h"
#include "Engine/widgets/Button.h"
#include "Engine/widgets/ImageView.h"
#include "Engine/widgets/ListView.h"
#include "Engine/widgets/PageView.h"
#include "Engine/widgets/Text.h"
#include "UI/city/building/BuildingRequirementRows.h"
#include "UI/city/building/PageNewBuildingCell.h"
#include "UI/framework/PriceColour.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/framework/messagebox/GoldSpend.h"
#include "UI/shop/resource/ResourceNeed.h"
#include "app/audio/AudioManager.h"
#include "base/Formatting.h"
#include "base/SSTimer.h"
#include "config/city/CBuildingLevelUpConfig.h"
#include "config/city/CClientBuildingConfigManager.h"
#include "data/city/CBuildingDataManager.h"
#include "data/city/COpenAreaManager.h"
#include "data/city/CWorkerManger.h"
#include "data/city/WorkerHire.h"
#include "data/player/CUserManager.h"
#include "data/player/PlayerUser.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr const char* kCellName = "PageNewBuildingCell";
constexpr unsigned kTimeParts = 3;
constexpr uint16_t kPageSound = 62;
/// The page sound plays at most this often while dragging.
constexpr uint32_t kSoundGapMs = 380;

// How a page one page-width away from the middle looks beside the one in it.
constexpr float kScaleStep = -0.12F;
constexpr float kFadeStep = -0.4F;
constexpr float kRise = 60;
// Height of the page in the middle; a page one width away stands at 60 - 20 = 40.
constexpr float kMiddleHeight = -20;

/// When the page sound last played, for every chooser; 0 before the first.
uint32_t s_lastPageSound = 0;

} // namespace

CCreatePageNewBuildingUI::CCreatePageNewBuildingUI()
{
    CUserManager::singleton()->RegListener(this);
}

// The constructor registered a raw pointer to this object, so it has to be withdrawn before the
// object is gone.
CCreatePageNewBuildingUI::~CCreatePageNewBuildingUI()
{
    clearResourceNeeds();
    CUserManager::singleton()->UnRegListener(this);
}

void CCreatePageNewBuildingUI::handleCustomData(const ShowData& data)
{
    setBuildingIndex(data.slot);
    setBuildList(&data.types);
    m_selected = data.selected;
}

// Stores the data first, because the overload without arguments builds the pages from the members.
void CCreatePageNewBuildingUI::initData(const ShowData& data)
{
    handleCustomData(data);
    initData();
}

// Copies the types that can still be built, so the caller's vector needn't outlive the call. A
// type with 2 of 2 buildings is dropped, one with 1 of 2 stays. Null keeps the present list,
// whereas an empty vector clears it.
void CCreatePageNewBuildingUI::setBuildList(const std::vector<BuildingType>* types)
{
    if (!types)
        return;
    m_types.clear();
    const CBuildingDataManager& city = *CBuildingDataManager::singleton();
    for (const BuildingType type : *types)
        if (city.getBuildingNums(type) < COpenAreaManager::singleton()->getBuildMaxNum(type))
            m_types.push_back(type);
}

void CCreatePageNewBuildingUI::bindController(const Finder& find, const BindByName& onClick, const BindByPtr&)
{
    find(m_pPageView, "PageView_1");
    find(m_pListView, "ListView_2");
    find(m_pTextCreate_name, "m_pTextCreate_name");
    find(m_pTextCreate_num, "m_pTextCreate_num");
    find(m_pTextCreate_text, "m_pTextCreate_text");
    find(m_pText_2, "Text_2");
    find(m_pTextBuildgoldnum, "m_pTextBuildgoldnum");
    find(m_pBtnBuildonce, "m_pBtnBuildonce");
    find(m_pTextBuildonce, "m_pTextBuildonce");
    find(m_pBtnBuildnow, "m_pBtnBuildnow");
    find(m_pTextBuildnow, "m_pTextBuildnow");
    setText(m_pTextBuildnow, "build_create_ui_btn_create_once");
    setText(m_pTextBuildonce, "build_create_ui_btn_create");
    for (const char* label : {"m_pTextCreatetitle", "m_pTextCreate_type", "m_pTextCreate_need", "m_pTextCreate_have"})
        fillText(find.get<engine::Text>(label));
    onClick("m_pBtnBuildonce", [this] { onClickNormal(); });
    onClick("m_pBtnBuildnow", [this] { onClickGold(); });
    if (m_pPageView) {
        m_pPageView->setTouchCallback([this](engine::Widget*, engine::TouchPhase phase) { onPagerTouch(phase); });
        m_pPageView->setTurnCallback([this](engine::PageView*) { onPageScroll(); });
    }
}

void CCreatePageNewBuildingUI::initData()
{
    buildPages();
    refresh();
}

// Makes one page for each type that has both an info and a level row for level 1, and skips the
// others. A page's index can therefore differ from the type's index in m_types, and has to be
// counted apart: with three types, the second skipped and the third selected, the pager jumps to
// page 1.
void CCreatePageNewBuildingUI::buildPages()
{
    if (!m_pPageView)
        return;
    m_pPageView->removeAllPages();
    int made = 0;
    int chosen = -1;
    for (const BuildingType type : m_types) {
        const ClientBuildingInfo* info = CClientBuildingConfigManager::singleton()->getInfo(type, 1);
        const LevelUpInfo* level = CBuildingLevelUpConfig::singleton()->getBuildInfo(type, 1);
        if (!info || !level)
            continue;
        auto* page = engine::create<engine::Widget>();
        page->setContentSize(m_pPageView->getContentSize());
        page->setAnchorPoint({0, 0});
        page->setPosition({0, 0});
        page->setTouchEnabled(true);
        PageNewBuildingCell* cell = PageNewBuildingCell::createPageNewBuildingCell();
        cell->initData({info, level});
        // The other methods find the cell in its page by this name; without it they would treat
        // the page as empty.
        cell->setName(kCellName);
        page->addChild(cell, 0);
        m_pPageView->addPage(page);
        if (type == m_selected)
            chosen = made;
        ++made;
    }
    engine::layOut(m_pPageView);
    // If the selected type was filtered out or skipped, chosen is still -1 and the pager stays
    // where it is.
    if (chosen >= 0)
        m_pPageView->jumpToPage(chosen);
    // Left to the scheduler so that the first styling reads the page positions after the layout
    // pass and the jump, not in the middle of building.
    scheduleOnce("startup", 0, [this] { updateCellSizeAndOrder(); });
}

// Looks the cell up anew on each call instead of caching it, so it can't point to a page that
// buildPages has removed. Null without a pager, a current page or a cell in it.
PageNewBuildingCell* CCreatePageNewBuildingUI::currentCell() const
{
    if (!m_pPageView)
        return nullptr;
    engine::Node* page = m_pPageView->getPage(m_pPageView->getCurrentPageIndex());
    return page ? dynamic_cast<PageNewBuildingCell*>(page->getChildByName(kCellName)) : nullptr;
}

// Null when there is no current cell; the update methods then leave their texts as they are and
// the click handlers do nothing.
const ClientBuildingInfo* CCreatePageNewBuildingUI::getCurrentInfo() const
{
    const PageNewBuildingCell* cell = currentCell();
    return cell ? cell->getInfo() : nullptr;
}

const LevelUpInfo* CCreatePageNewBuildingUI::getLevelUpInfo() const
{
    const PageNewBuildingCell* cell = currentCell();
    return cell ? cell->getLevelUpInfo() : nullptr;
}

// Styles each page by its distance from the pager's origin, where the middle page lies. With a
// width of 400, a page at x = 200 is half a page away: scale 0.94, opacity 204 and height 10. Only
// the cell is scaled and moved, as the page's own position is the input here and belongs to the
// pager.
void CCreatePageNewBuildingUI::updateCellSizeAndOrder()
{
    if (!m_pPageView || m_pPageView->getPageCount() == 0)
        return;
    const float width = m_pPageView->getContentSize().width;
    for (const engine::Ref<engine::Node>& page : m_pPageView->getPages()) {
        const engine::Vec2 position = page->getPosition();
        const float distance = std::sqrt(position.x * position.x + position.y * position.y);
        // The nearest page gets the highest order: 0 in the middle against -400 for one 400 away,
        // so the middle page is drawn over its neighbours.
        page->setLocalZOrder(static_cast<int>(-distance));
        // A width of 0 counts as no distance, which avoids a division by zero.
        const float pages = width > 0 ? std::fabs(distance / width) : 0;
        auto* cell = dynamic_cast<PageNewBuildingCell*>(page->getChildByName(kCellName));
        if (!cell)
            continue;
        cell->setPageScal(1 + pages * kScaleStep);
        cell->setPageOpti(static_cast<int>(255 + pages * kFadeStep * 255));
        cell->setPositionY(pages * kRise + kMiddleHeight);
    }
}

void CCreatePageNewBuildingUI::onPagerTouch(engine::TouchPhase phase)
{
    if (phase != engine::TouchPhase::Moved)
        return;
    // Only the look follows the finger. A full refresh here would rebuild the requirement rows on
    // every move.
    updateCellSizeAndOrder();
    const uint32_t now = SSTimer::getTimeCount();
    // With the last sound at 1000, a move at 1380 is silent and one at 1381 plays. The unsigned
    // subtraction stays right when the counter wraps round.
    if (s_lastPageSound == 0 || now - s_lastPageSound > kSoundGapMs) {
        s_lastPageSound = now;
        AudioManager::singleton()->PlayEffect(kPageSound, false);
    }
}

// A turn changes the current cell, and with it everything the details are read from.
void CCreatePageNewBuildingUI::onPageScroll()
{
    updateCellSizeAndOrder();
    refresh();
}

// Refreshes on every attribute without looking at which one changed, since prices, build time and
// requirements all draw on the player.
void CCreatePageNewBuildingUI::onMainPlayerAttrChange(AttributeNumber attribute)
{
    IUniqueDialog::onMainPlayerAttrChange(attribute);
    refresh();
}

void CCreatePageNewBuildingUI::refresh()
{
    updateNum();
    updateDescripe();
    updateLvlList();
    updateGoldNum();
    updateTime();
    updateAllImageView();
    // Comes last, because the new texts and rows can change the sizes the layout works with.
    if (engine::Node* root = getRootNode())
        engine::layOut(root);
}

void CCreatePageNewBuildingUI::updateNum()
{
    const ClientBuildingInfo* info = getCurrentInfo();
    if (!info)
        return;
    setText(m_pTextCreate_num, "build_create_ui_num",
            CBuildingDataManager::singleton()->getBuildingNums(info->build_Type),
            COpenAreaManager::singleton()->getBuildMaxNum(info->build_Type));
    setText(m_pTextCreate_name, "build_creat_build_name", tableText(info->name_tid));
}

void CCreatePageNewBuildingUI::updateDescripe()
{
    if (const ClientBuildingInfo* info = getCurrentInfo())
        setText(m_pTextCreate_text, "build_create_ui_text", tableText(info->descrip_tid));
}

// Rebuilds the requirement rows and sets both build buttons by their verdict. It also runs from
// its own timer, apart from refresh.
void CCreatePageNewBuildingUI::updateLvlList()
{
    // Starting from true clears an earlier verdict. With no current level both buttons stay
    // enabled, and the click handlers stop at their own null checks.
    m_normalAllowed = true;
    m_goldAllowed = true;
    if (!m_pListView)
        return;
    m_pListView->removeAllItems();
    const LevelUpInfo* level = getLevelUpInfo();
    if (level && getCurrentInfo()) {
        const RequirementVerdict verdict = fillRequirementRows(*m_pListView, *level, [] { closeUI(); });
        m_normalAllowed = verdict.normal;
        m_goldAllowed = verdict.gold;
        // A negative builderSeconds means there is nothing to wait for. Otherwise the rows are
        // rebuilt one second after that time, so 30 gives a delay of 31. The flag keeps a single
        // timer running, however many refreshes come in between.
        if (verdict.builderSeconds >= 0 && !m_refreshPending) {
            m_refreshPending = true;
            getRootNode()->runAction(
                engine::act::sequence(engine::act::delay(verdict.builderSeconds + 1), engine::act::call(guarded([this] {
                                          // Cleared before the call, so that the rebuild can start
                                          // the next timer if there is still something to wait
                                          // for.
                                          m_refreshPending = false;
                                          updateLvlList();
                                      }))));
        }
    }
    setBuildButtonEnable(m_normalAllowed);
    setGoldBuildButtonEnable(m_goldAllowed);
}

// Build time in seconds after the player's build speed effect, or 0 without a level or player. A
// negative requirement is raised to 0 before the cast, which would turn -1 into more than four
// billion.
int CCreatePageNewBuildingUI::buildSeconds() const
{
    const LevelUpInfo* level = getLevelUpInfo();
    const PlayerUser* player = GetMainPlayer();
    return level && player ? static_cast<int>(player->getTimeSpeed(
                                 EffectType::BuildSpeed, static_cast<unsigned>(std::max(level->requirement_time, 0))))
                           : 0;
}

// Adds the gold for the level's resources, for its items and for the given seconds. The time goes
// in as a one-entry list under BuildTime, so it is priced by the same call as the resources. The 0
// returned without a level or player looks like a free build, so callers must check for both
// first.
uint64_t CCreatePageNewBuildingUI::getGold(uint64_t seconds) const
{
    const LevelUpInfo* level = getLevelUpInfo();
    const PlayerUser* player = GetMainPlayer();
    if (!level || !player)
        return 0;
    const auto time = static_cast<int>(static_cast<uint32_t>(seconds));
    return static_cast<uint64_t>(player->getResourceAndTimeCost(level->requirement_money)) +
           static_cast<uint64_t>(player->getItemCost(level->requirement_item)) +
           static_cast<uint64_t>(
               player->getResourceAndTimeCost({{static_cast<int>(AttributeNumber::BuildTime), time}}));
}

// Charges only the time beyond the player's free time: 400 seconds with 300 free cost as much as
// 100. With 200 seconds the difference is negative and is raised to 0 before it becomes unsigned.
uint64_t CCreatePageNewBuildingUI::goldToBuildNow() const
{
    const PlayerUser* player = GetMainPlayer();
    const int free = player ? player->getBuildingFreeTime() : 0;
    return getGold(static_cast<uint64_t>(std::max(buildSeconds() - free, 0)));
}

void CCreatePageNewBuildingUI::updateGoldNum()
{
    const PlayerUser* player = GetMainPlayer();
    // Leaves before the price is worked out, as its 0 would otherwise be shown as free.
    if (!player || !getLevelUpInfo())
        return;
    const uint64_t cost = goldToBuildNow();
    if (cost == 0) {
        // The free text carries no price colour, so one set for an earlier page has to go.
        clearPriceColour(m_pTextBuildgoldnum);
        setText(m_pTextBuildgoldnum, "ui_gold_free");
        return;
    }
    showPriceText(m_pTextBuildgoldnum, AttributeNumber::Gold, static_cast<int64_t>(cost),
                  "build_create_ui_btn_once_white", "build_create_ui_btn_once_red");
}

// Shows the whole build time; the free time is taken off only in the gold price.
void CCreatePageNewBuildingUI::updateTime()
{
    if (GetMainPlayer() && getLevelUpInfo())
        setText(m_pText_2, "build_up_ui_up_time", FormatTimeString(buildSeconds(), kTimeParts));
}

// Goes through all pages and not just the current one, so that the page just left loses its
// highlight.
void CCreatePageNewBuildingUI::updateAllImageView()
{
    if (!m_pPageView)
        return;
    const PageNewBuildingCell* current = currentCell();
    for (const engine::Ref<engine::Node>& page : m_pPageView->getPages()) {
        auto* cell = dynamic_cast<PageNewBuildingCell*>(page->getChildByName(kCellName));
        if (!cell)
            continue;
        setImageTexture(cell->getIcon(), cell->getIconPath());
        if (cell == current)
            cell->showHighLightIcon();
        else
            cell->showIcon();
    }
}

void CCreatePageNewBuildingUI::setBuildButtonEnable(bool enable)
{
    safeEnableButton(m_pBtnBuildonce, enable);
}

void CCreatePageNewBuildingUI::setGoldBuildButtonEnable(bool enable)
{
    safeEnableButton(m_pBtnBuildnow, enable);
}

// Needs a current cell with info and level, as both are used without a check. The click handlers
// test them before they send or open a box. The choice is read when this runs, not when the button
// was clicked.
void CCreatePageNewBuildingUI::sendBuild(bool withGold)
{
    const ClientBuildingInfo* info = getCurrentInfo();
    const LevelUpInfo* level = getLevelUpInfo();
    CBuildingDataManager::singleton()->sendBuild(m_slot, info->build_Type, level->level, withGold);
}

// Sends at once unless no builder is free for the whole build time and the worker manager reports
// a shortfall. In that case the sending moves into the callback of the rent box, and the dialog
// stays open until then.
void CCreatePageNewBuildingUI::onClickNormal()
{
    const ClientBuildingInfo* info = getCurrentInfo();
    if (!info || !getLevelUpInfo())
        return;
    const auto seconds = static_cast<uint64_t>(buildSeconds());
    uint64_t rentLeft = 0;
    uint64_t shortfall = 0;
    // The call fills rentLeft and shortfall. No free builder with a shortfall of 0 still goes on
    // to the plain send below.
    if (!CWorkerManger::singleton()->isHaveWorkerFree(seconds, rentLeft, shortfall) && shortfall > 0) {
        // The longer rent costs gold: with too little, the box offers gold instead of sending anything.
        offerLongerRent(seconds, rentLeft, shortfall, info->name_tid, guarded([this] {
                            sendBuild(false);
                            close();
                        }),
                        true);
        return;
    }
    sendBuild(false);
    // Keeps a second click from sending the same build again while the dialog closes.
    setBuildButtonEnable(false);
    close();
}

const GoldAsk kBuildNow{"building list: build now", {}};

// Asks about the gold first: sending, disabling the button and closing all sit in the callback, so
// nothing happens here if it isn't called.
void CCreatePageNewBuildingUI::onClickGold()
{
    if (!getCurrentInfo() || !getLevelUpInfo())
        return;
    // Worked out anew at the click, so the question doesn't rely on the price last shown.
    const uint64_t cost = goldToBuildNow();
    const auto buildNow = guarded([this] {
        sendBuild(true);
        setGoldBuildButtonEnable(false);
        close();
    });
    // The cost is unsigned and the request signed, so it is capped at INT64_MAX to keep a huge
    // value from turning negative.
    askToSpendGold(kBuildNow, {.gold = static_cast<int64_t>(std::min<uint64_t>(cost, INT64_MAX))}, buildNow);
}
