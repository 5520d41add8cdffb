/*
 * Tells the player what a building's new level brings. `showUI` picks one of three layouts by what
 * the level opens, and `refreshUI` then works with the holders which that layout has. It clears
 * the dialog, names the building, lets the view function for its type list the values before and
 * after, and adds a panel each for opened functions and opened buildings. A tap on a panel's entry
 * runs the action that the entry was given. Steps kept for after the closing go to the scheduler
 * in `onExit`.
 */
#include "UI/shop/levelup/CBuildingUpTipsUI.h"

#include "Engine/scene/Scheduler.h"
#include "Engine/widgets/ImageView.h"
#include "Engine/widgets/ListView.h"
#include "Engine/widgets/Text.h"
#include "UI/city/main/CMainUI.h"
#include "UI/city/scene/LeadToBuilding.h"
#include "UI/daily/DailyActivityUI.h"
#include "UI/dominion/trend/CWorldTrendUI.h"
#include "UI/event/ActivityUI.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/shop/gift/CGiftPackDetailUI.h"
#include "app/settings/CGlobalControl.h"
#include "config/city/CBuildingFunctionConfig.h"
#include "config/city/CClientBuildingConfigManager.h"
#include "config/city/CbuildingTipsConfig.h"
#include "config/hero/HeroConfig.h"
#include "config/text/SSStringForUI.h"
#include "config/text/TextConfigManager.h"
#include "data/city/CBuildingDataManager.h"
#include "data/pve/CPveManager.h"
#include "data/shop/CGiftPackManager.h"
#include "map/world/RurerevMap.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

/// The client building row whose icon and name stand for a building that can now be built.
constexpr int kOpenedBuildingLevel = 20;

/// The row of that level, or of the highest level below it where the table stops earlier, as the sample's does.
const ClientBuildingInfo* openedBuildingRow(BuildingType type)
{
    // Searching downwards makes the first hit the highest row: a table that ends at level 12 is
    // found at the ninth lookup. Null means that no level from 20 to 1 has a row, and the caller
    // then leaves the building out.
    for (int level = kOpenedBuildingLevel; level >= 1; --level) {
        if (const ClientBuildingInfo* row = CClientBuildingConfigManager::singleton()->getInfo(type, level))
            return row;
    }
    return nullptr;
}

const TextConfigManager& texts()
{
    return *TextConfigManager::singleton();
}

/// A text entry's style with the text of `textId` put into its "{1}".
TextInfo filledEntry(const char* entryId, const std::string& textId)
{
    // Filled in on a copy, since the entry belongs to the text table and other labels use it.
    // Callers that pass the result on by pointer keep it in a local variable until the call is
    // over.
    TextInfo entry = texts().getConfig(entryId);
    entry.text = entry.filled(texts().getText(textId));
    return entry;
}

/// What tapping an opened function does, by its id in the tips table. Each closes the tips.
const std::map<int, std::function<void()>>& activeActions()
{
    // Built at the first call and shared from then on. The actions capture nothing, so they do not
    // depend on the dialog or cell that was open when the map was made. An id without an entry,
    // such as 6, has no action.
    static const std::map<int, std::function<void()>> actions = {
        {2,
         [] {
             ActivityUI::showUI(false, {.activeFlag = CGlobalControl::singleton()->getActiveFlag() ? 1 : 0});
             CBuildingUpTipsUI::closeUI();
         }},
        {3,
         [] {
             // Without the main dialog there is nothing to open, but the tips close all the same.
             if (CMainUI* main = CMainUI::_getDialog())
                 main->onClickPlayerUnion();
             CBuildingUpTipsUI::closeUI();
         }},
        {4,
         [] {
             CWorldTrendUI::showUI();
             CBuildingUpTipsUI::closeUI();
         }},
        {5,
         [] {
             DailyActivityUI::showUI();
             CBuildingUpTipsUI::closeUI();
         }},
        {7,
         [] {
             CPveManager::singleton()->requestInfo();
             CBuildingUpTipsUI::closeUI();
         }},
        {8,
         [] {
             // Opens the first offer in the shop's order. Without offers the tap has no effect and
             // the tips stay open; while the world map is visible, the tips close but no offer
             // opens.
             const CGiftPackManager::ShopOrder& packs = CGiftPackManager::singleton()->getAllInfo();
             if (packs.empty())
                 return;
             if (!RurerevMap::getInstance()->isVisible())
                 CGiftPackDetailUI::showUI(false, {.categoryId = static_cast<int>(packs.begin()->second)});
             CBuildingUpTipsUI::closeUI();
         }},
    };
    return actions;
}

} // namespace

std::function<void()> tipActiveAction(int activeId)
{
    // An unknown id gives an empty function, which `onclick` tests for before it calls. The result
    // is a copy, so the cell can keep it as its own.
    const auto found = activeActions().find(activeId);
    return found == activeActions().end() ? std::function<void()>{} : found->second;
}

void goToBuilding(BuildingType type)
{
    // Closing comes last, as it may free the cell whose tap led here.
    city::leadToBuilding(type, type);
    CBuildingUpTipsUI::closeUI();
}

CBuidlingTipLevelCell* CBuidlingTipLevelCell::create()
{
    auto* cell = createFromFile<CBuidlingTipLevelCell>(SC_UI_FILE_PATH);
    // The cell takes the size of its layout's root, so that a container reckons with the room it
    // really fills.
    if (engine::Node* root = cell->getRootNode())
        cell->setContentSize(root->getContentSize());
    return cell;
}

void CBuidlingTipLevelCell::bindController(const Finder& find, const BindByName&, const BindByPtr&)
{
    find(m_pText_Lv, "m_pText_Lv");
    find(m_pText_Lv_Now, "m_pText_Lv_Now");
    find(m_pText_Lv_Next, "m_pText_Lv_Next");
}

void CBuidlingTipLevelCell::refresh(const TextInfo* label, const char* textId, const SSString& before,
                                    const SSString& after)
{
    // Without a label the caption of the layout stays. The two values share one text id, so they
    // are worded alike and differ only in style.
    if (label)
        setStyledText(m_pText_Lv, *label, label->text);
    setStyledText(m_pText_Lv_Now, texts().getConfig("openlv_budingattribute_text1"), tableText(textId, before));
    setStyledText(m_pText_Lv_Next, texts().getConfig("openlv_budingattribute_text2"), tableText(textId, after));
}

void CBuidlingTipLevelCell::refreshNum(const TextInfo* label, int before, int after)
{
    refresh(label, "build_ui_up_num", SSStringForUI::fromVariant(before).text(),
            SSStringForUI::fromVariant(after).text());
}

// The values must already be percentages: nothing is scaled here, so 12.5 is passed on as 12.5.
// Only the text id and the number type differ from `refreshNum`.
void CBuidlingTipLevelCell::refreshPercent(const TextInfo* label, float before, float after)
{
    refresh(label, "build_ui_up_num_per", SSStringForUI::fromVariant(before).text(),
            SSStringForUI::fromVariant(after).text());
}

CBuidlingTipActiveCell* CBuidlingTipActiveCell::create()
{
    auto* cell = createFromFile<CBuidlingTipActiveCell>(SC_UI_FILE_PATH);
    if (engine::Node* root = cell->getRootNode())
        cell->setContentSize(root->getContentSize());
    return cell;
}

void CBuidlingTipActiveCell::bindController(const Finder& find, const BindByName&, const BindByPtr&)
{
    find(m_pImgBuild, "m_pImgBuild");
    find(m_pText_Lv, "m_pText_Lv");
    // The tap is bound once, before the cell has an action; until `refreshUI` brings one,
    // `onclick` finds it empty and does nothing.
    if (m_pImgBuild)
        SimpleCSReader::BindClickEventByPtr(m_pImgBuild, [this] { onclick(); });
}

// Without a name the layout's text stays. An empty action is allowed and makes an entry that shows
// its picture but does not react.
void CBuidlingTipActiveCell::refreshUI(const std::string& icon, const TextInfo* name, std::function<void()> action)
{
    if (name && m_pText_Lv) {
        setStyledText(m_pText_Lv, *name, name->text);
        runShowLongTextAction(m_pText_Lv);
    }
    setPicture(m_pImgBuild, SSString(icon));
    m_action = std::move(action);
}

void CBuidlingTipActiveCell::onclick()
{
    // Through a copy: the action closes the dialog that holds this cell.
    if (const std::function<void()> action = m_action)
        action();
}

CBuidlingTipActiveBigCell* CBuidlingTipActiveBigCell::create()
{
    auto* cell = createFromFile<CBuidlingTipActiveBigCell>(SC_UI_FILE_PATH);
    if (engine::Node* root = cell->getRootNode())
        cell->setContentSize(root->getContentSize());
    return cell;
}

void CBuidlingTipActiveBigCell::bindController(const Finder& find, const BindByName&, const BindByPtr&)
{
    find(m_pText_Lv, "m_pText_Lv");
    find(m_slots[0], "m_pNode_1");
    find(m_slots[1], "m_pNode_2");
    find(m_slots[2], "m_pNode_3");
}

void CBuidlingTipActiveBigCell::refresh(int kind, const std::vector<int>& ids)
{
    // The panel has places for one or two entries; with none, or with more than two, it stays
    // without title and entries.
    if (ids.empty() || ids.size() > 2)
        return;
    // One entry stands in the middle, two at the sides.
    const std::vector<engine::Node*> slots =
        ids.size() == 1 ? std::vector<engine::Node*>{m_slots[1]} : std::vector<engine::Node*>{m_slots[0], m_slots[2]};
    // Counts the places filled, not the ids read. If the first of two ids has no row, the second
    // entry takes the left place and the right one stays empty.
    size_t next = 0;
    const auto place = [&](const std::string& icon, const TextInfo& name, std::function<void()> action) {
        // A missing slot drops this entry and every later one.
        if (next >= slots.size() || !slots[next]) {
            next = slots.size();
            return;
        }
        CBuidlingTipActiveCell* entry = CBuidlingTipActiveCell::create();
        // The name may be a temporary of the caller, so only its address for the length of this
        // call is handed on, while the action is moved into the entry.
        entry->refreshUI(icon, &name, std::move(action));
        addFitted(slots[next++], entry);
    };
    if (kind == kBuildings) {
        setText(m_pText_Lv, "openlv_buding");
        for (int id : ids) {
            const auto type = static_cast<BuildingType>(id);
            const ClientBuildingInfo* row = openedBuildingRow(type);
            if (!row)
                continue;
            // The type is captured by value, as the tap comes long after this loop has ended.
            place(row->small_icon, filledEntry("openlv_buding_text_1", row->name_tid), [type] { goToBuilding(type); });
        }
    } else if (kind == kFunctions) {
        setText(m_pText_Lv, "openlv_function");
        for (int id : ids) {
            const BuildingTipsActive* row = CbuildingTipsConfig::singleton()->getActvie(id);
            if (!row)
                continue;
            // An id with a row but no action still gets its entry; a tap on it does nothing.
            place(row->icon, texts().getConfig(row->tid), tipActiveAction(id));
        }
    }
}

std::string CBuildingUpTipsUI::m_path;

void CBuildingUpTipsUI::showUI(bool flag, const ShowData& entry)
{
    // A level without a row in the tips table opens no dialog at all.
    const buildingTip* row = CbuildingTipsConfig::singleton()->getBuildingTip(entry.type, entry.level);
    if (!row)
        return;
    const bool active = !row->active.empty();
    const bool buildings = !row->building.empty();
    // Functions and buildings together take the first layout, neither takes the second, and
    // exactly one of the two takes the third. The path is set before the base class shows the
    // dialog, so that it is ready when the layout is needed.
    m_path = active && buildings     ? "ui/main_level_up_3.csb"
             : !active && !buildings ? "ui/main_level_up_8.csb"
                                     : "ui/main_level_up_7.csb";
    IUniqueDialog::showUI(flag, entry);
}

// Leaves the path alone, so the layout chosen by the last call with data stays in force.
void CBuildingUpTipsUI::showUI(bool flag)
{
    IUniqueDialog::showUI(flag);
}

void CBuildingUpTipsUI::onExit()
{
    IUniqueDialog<CBuildingUpTipsUI>::onExit();
    // The exchange empties the member before the first step is handed over, so a second `onExit`
    // finds nothing to repeat. The steps go to the scheduler instead of being called here, where
    // the dialog is still being taken down.
    for (std::function<void()>& step : std::exchange(m_afterClose, {}))
        engine::Scheduler::instance().performOnMainThread(std::move(step));
}

CBuildingUpTipsUI::CBuildingUpTipsUI()
{
    // A type that is not listed here gets no value rows; `refreshUI` then shows its name and the
    // panels alone.
    m_views = {
        {BuildingType::TownHall, &CBuildingUpTipsUI::onHomeTownShow},
        {BuildingType::WalkTroops, &CBuildingUpTipsUI::onWalk},
        {BuildingType::HorseTroops, &CBuildingUpTipsUI::onHorse},
        {BuildingType::SkyTroops, &CBuildingUpTipsUI::onSky},
        {BuildingType::CarTroops, &CBuildingUpTipsUI::onCar},
    };
}

void CBuildingUpTipsUI::bindController(const Finder& find, const BindByName&, const BindByPtr&)
{
    find(m_pTextName, "m_pTextName");
    // The layout for a level that opens one kind of thing has one holder, and that for none has neither.
    m_pNode_1 = find.optional<engine::Node>("m_pNode_1");
    m_pNode_2 = find.optional<engine::Node>("m_pNode_2");
    find(m_pListView, "m_pListView");
}

void CBuildingUpTipsUI::initData(const ShowData& entry)
{
    // Both are stored first, because `refreshUI` and the view functions read them from the
    // members.
    m_type = entry.type;
    m_level = entry.level;
    refreshUI();
}

// Lets `refreshUI` run again on an open dialog without stacking new rows and panels on the old
// ones. Either holder may be null, depending on the layout.
void CBuildingUpTipsUI::clearShown()
{
    if (m_pListView)
        m_pListView->removeAllItems();
    for (engine::Node* holder : {m_pNode_1, m_pNode_2}) {
        if (holder)
            holder->removeAllChildren();
    }
}

void CBuildingUpTipsUI::refreshUI()
{
    // Clearing comes before the lookups, so when the building is not found the dialog stands empty
    // instead of showing the rows of an earlier one.
    clearShown();
    CMainCityBuilding* building = CBuildingDataManager::singleton()->getBuildingByType(m_type);
    const ClientBuildingInfo* look = building ? building->getClientInfo() : nullptr;
    if (!look)
        return;
    texts().putSecondTidStringIntoFirstTid("openlv_buding_text_1", look->name_tid, m_pTextName);
    if (const auto view = m_views.find(m_type); view != m_views.end())
        (this->*view->second)();
    const buildingTip* row = CbuildingTipsConfig::singleton()->getBuildingTip(m_type, m_level);
    // The value rows are already in the list at this point; a missing tips row costs only the
    // panels.
    if (!row)
        return;
    // The second holder comes into use only after functions have taken the first. Buildings alone
    // therefore go into `m_pNode_1`, which is what the layout with a single holder needs.
    engine::Node* holder = m_pNode_1;
    if (!row->active.empty()) {
        CBuidlingTipActiveBigCell* panel = CBuidlingTipActiveBigCell::create();
        panel->refresh(CBuidlingTipActiveBigCell::kFunctions, row->active);
        if (holder)
            addFitted(holder, panel);
        holder = m_pNode_2;
    }
    if (!row->building.empty()) {
        CBuidlingTipActiveBigCell* panel = CBuidlingTipActiveBigCell::create();
        panel->refresh(CBuidlingTipActiveBigCell::kBuildings, row->building);
        if (holder)
            addFitted(holder, panel);
    }
}

// The row joins the list still empty, and the caller fills it afterwards. It is returned even when
// there is no list, so callers fill it without asking.
CBuidlingTipLevelCell* CBuildingUpTipsUI::addRow()
{
    CBuidlingTipLevelCell* cell = CBuidlingTipLevelCell::create();
    if (m_pListView)
        m_pListView->pushBackItem(cell);
    return cell;
}

void CBuildingUpTipsUI::onHomeTownShow()
{
    const CBuildingFunctionConfig& functions = *CBuildingFunctionConfig::singleton();
    const HomeTownFunction* before = functions.getHomeTownFunction(BuildingType::TownHall, m_level - 1);
    const HomeTownFunction* after = functions.getHomeTownFunction(BuildingType::TownHall, m_level);
    // Both levels need a row, or no line appears, not even the two that do not read these rows. At
    // level 1 the lookup before asks for level 0.
    if (!before || !after)
        return;
    const HeroConfig& heroes = *HeroConfig::singleton();
    const TextInfo maxLevel = filledEntry("openlv_budingeffect_text", "build_ui_info_up_maxlv");
    addRow()->refreshNum(&maxLevel, heroes.getHeroMaxLevelByHomeLevel(m_level - 1),
                         heroes.getHeroMaxLevelByHomeLevel(m_level));
    const TextInfo buildLevel = filledEntry("openlv_budingeffect_text", "build_ui_info_up_buildlv");
    // The building level is its own value: reaching level 8 shows 7 and 8.
    addRow()->refreshNum(&buildLevel, m_level - 1, m_level);
    const TextInfo experience = filledEntry("openlv_budingeffect_text", "build_ui_info_up_exp");
    addRow()->refreshNum(&experience, before->base_exp, after->base_exp);
}

// The four troop buildings share these rows. `lookup` points to the config getter for the
// building's kind and is called with `m_type` for the level before and the level reached; if
// either row is missing, nothing is listed.
void CBuildingUpTipsUI::showSoldierRows(SoldierRow lookup, const char* attackTextId, const char* levelTextId)
{
    const CBuildingFunctionConfig& functions = *CBuildingFunctionConfig::singleton();
    const SoldierFunction* before = (functions.*lookup)(m_type, m_level - 1);
    const SoldierFunction* after = (functions.*lookup)(m_type, m_level);
    if (!before || !after)
        return;
    const TextInfo attack = filledEntry("openlv_budingeffect_text", attackTextId);
    // The table holds hundredths of a percent: 1,250 becomes 12.5. Both values are made `float`
    // before the division, as whole numbers would lose the fraction.
    addRow()->refreshPercent(&attack, static_cast<float>(before->soldier_attribute) / 100.0f,
                             static_cast<float>(after->soldier_attribute) / 100.0f);
    // The soldier level gets a line only when this building level changes it, while the attack
    // line appears each time.
    if (before->soldier_lv != after->soldier_lv) {
        const TextInfo tier = filledEntry("openlv_budingeffect_text", levelTextId);
        addRow()->refreshNum(&tier, before->soldier_lv, after->soldier_lv);
    }
}

// This view and the three after it differ only in getter and text ids. The constructor's map picks
// the view by `m_type`, so the getter named here has to belong to the type it is registered under.
void CBuildingUpTipsUI::onWalk()
{
    showSoldierRows(&CBuildingFunctionConfig::getWalkFunction, "build_soldier_walk_info_up_att",
                    "build_soldier_walk_info_up_lv");
}

void CBuildingUpTipsUI::onHorse()
{
    showSoldierRows(&CBuildingFunctionConfig::getHorseFunction, "build_soldier_horse_info_up_att",
                    "build_soldier_horse_info_up_lv");
}

void CBuildingUpTipsUI::onSky()
{
    showSoldierRows(&CBuildingFunctionConfig::getSkyFunction, "build_soldier_sky_info_up_att",
                    "build_soldier_sky_info_up_lv");
}

// Registered for `CarTroops`. A further troop type would need a getter of the same signature, its
// two text ids and an entry in the constructor's map.
void CBuildingUpTipsUI::onCar()
{
    showSoldierRows(&CBuildingFunctionConfig::getCarFunction, "build_soldier_car_info_up_att",
                    "build_soldier_car_info_up_lv");
}
