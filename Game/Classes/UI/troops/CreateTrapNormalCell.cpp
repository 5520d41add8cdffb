/*
 * Fills one row of the trap list and shows it as locked, free to make or in production. create()
 * goes through make(), which stores the place and the trap before the layout binds;
 * bindController() then finds the controls and hides those that depend on the state. refreshUI()
 * reads the state from the trap manager and shows what fits. Taps go to the owner's callback,
 * while the speed-up button picks between items and gold.
 */
#include "UI/troops/CreateTrapNormalCell.h"

#include "Engine/widgets/Button.h"
#include "Engine/widgets/ImageView.h"
#include "Engine/widgets/LoadingBar.h"
#include "Engine/widgets/Text.h"
#include "UI/common/speedup/CItemSpeedUpUI.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/framework/actions/CLoadingBarProgressAction.h"
#include "UI/framework/actions/CTimeTextCounterAction.h"
#include "config/city/CTrapConfigManager.h"
#include "config/item/CItemSpeedUpConfigManager.h"
#include "config/text/TextConfigManager.h"
#include "data/city/CBuildingDataManager.h"
#include "data/city/COpeatorBuilding.h"
#include "data/item/ItemManager.h"
#include "data/troops/CTrapManager.h"

#include <vector>

namespace {

// The control type is deduced from the member, so one call serves either layout; optional lookup
// is for controls that a layout may lack.
template <class Control>
void findIn(const Finder& find, bool optional, Control*& member, const std::string& name)
{
    member = optional ? find.optional<Control>(name) : find.get<Control>(name);
}

} // namespace

CreateTrapNormalCell* CreateTrapNormalCell::create(int index, int trapId)
{
    return make<CreateTrapNormalCell>("ui/trap_list_1.csb", index, trapId);
}

void CreateTrapNormalCell::keepTrap(int index, int trapId)
{
    m_index = index;
    m_trapId = trapId;
    // May be null for an id that the configuration lacks; refreshUI() then leaves the row
    // untouched.
    m_trap = CTrapConfigManager::singleton()->getTrap(trapId);
}

void CreateTrapNormalCell::bindController(const Finder& find, const BindByName& onClick, const BindByPtr&)
{
    const bool optional = isLockedRow();
    findIn(find, optional, m_pTextName, "m_pTextName");
    findIn(find, optional, m_pImgtrap, "m_pImgtrap");
    findIn(find, optional, m_pTextInfo, "m_pTextInfo");
    findIn(find, optional, m_pTextOwn, "m_pTextOwn");
    findIn(find, optional, m_pButtonup, "m_pButtonup");
    findIn(find, optional, m_pLoadingBar, "LoadingBar_1");
    findIn(find, optional, m_pLayerBuilding1, "m_pLayerBuilding_1");
    findIn(find, optional, m_pButtonNext, "m_pButtonNext");
    m_pPanel1 = find.optional<engine::Widget>("Panel_1");
    m_pLayerBuilding = find.optional<engine::Widget>("m_pLayerBuilding");
    // The parameter onClick hides the method of that name, so this-> is needed to reach the
    // method.
    onClick.optional("m_pLayerBuilding", [this] { this->onClick(); });
    onClick.optional("m_pButtonNext", [this] { this->onClick(); });
    onClick.optional("m_pButtonup", [this] { onSpeedUp(); });
    // These three start hidden because each belongs to a certain state; refreshUI() turns on the
    // ones that apply.
    safeVisible(m_pLayerBuilding1, false);
    safeVisible(m_pTextInfo, false);
    safeVisible(m_pButtonNext, false);
}

void CreateTrapNormalCell::refreshUI()
{
    if (!m_trap || !m_pButtonNext || !m_pTextName)
        return;
    const CTrapManager& traps = *CTrapManager::singleton();
    const TextConfigManager& texts = *TextConfigManager::singleton();
    setText(m_pTextName, "build_ui_pitfall_name", texts.getText(m_trap->pitfall_name));
    safeVisible(m_pTextName, true);
    setText(m_pTextOwn, "build_ui_pitfall_single_num", traps.getTrapNum(m_trapId));
    setImageTexture(m_pImgtrap, m_trap->pitfall_icon);
    // Ids are taken as ordered by unlocking: with 5 as the highest trap that can be made, row 6
    // shows the building level it needs and takes no taps. setClickEnable(true) doesn't undo this.
    if (m_trapId > traps.getCreateMaxTrapId()) {
        setClickEnable(false);
        setText(m_pTextInfo, "build_ui_pitfall_make_unlock", traps.getBuildingLvlByTrapId(m_trapId));
        safeVisible(m_pTextInfo, true);
        return;
    }
    const int left = traps.getRemainTime();
    // With no time left on a batch, the row offers its button for making traps.
    if (left < 1)
        safeVisible(m_pButtonNext, true);
    // A trap whose batch is gone is not in production, whatever id the manager last had.
    if (!traps.isTrapCreating(m_trapId) || traps.getNowCreateNum() == 0)
        return;
    if (m_pTextInfo) {
        const TextInfo& style = texts.getConfig("build_ui_pitfall_make_time_text");
        style.applyTo(m_pTextInfo, style.text);
        // A repeated refresh would otherwise leave the old countdown running beside the new one on
        // the same text.
        m_pTextInfo->stopAllActions();
        m_pTextInfo->runAction(CTimeTextCounterAction::create(style.text, left, 0, 3));
        safeVisible(m_pTextInfo, true);
    }
    if (m_pLoadingBar) {
        const int total = traps.getAllTime();
        // Share of the time still to go, in percent: 30 seconds left of 120 start the arc at 25.
        // The product is taken in 64 bits because left * 100 would overflow a 32-bit int above
        // 21,474,836 seconds. A total of 0 gives 0 and avoids dividing by it.
        const int start = total > 0 ? static_cast<int>(int64_t{left} * 100 / total) : 0;
        m_pLoadingBar->stopAllActions();
        m_pLoadingBar->runAction(CArcLoadingBarProgressAction::create(static_cast<float>(start), 0, left));
    }
    // Needed although a running batch doesn't show the button above: an earlier refresh may have
    // shown it, as does a batch with no time left that still has a count.
    safeVisible(m_pButtonNext, false);
    safeVisible(m_pLayerBuilding1, true);
}

void CreateTrapNormalCell::setClickEnable(bool enable)
{
    if (enable)
        return;
    // Each tappable part gets an empty handler, and parts that the layout lacks are passed over.
    // The cast gives the braced list a single element type, without which the loop wouldn't
    // compile.
    for (engine::Widget* tappable : {m_pPanel1, m_pLayerBuilding, static_cast<engine::Widget*>(m_pButtonNext)}) {
        if (tappable)
            BindByPtr{}(tappable, [] {});
    }
    if (m_pButtonNext)
        m_pButtonNext->setEnabled(false);
}

void CreateTrapNormalCell::onClick()
{
    // Without a callback from the owner a tap does nothing.
    if (m_onTap)
        engine::callCopyOf(m_onTap, m_index);
}

void CreateTrapNormalCell::onSpeedUp()
{
    // Only whether this list is empty matters below; the ids themselves aren't passed on.
    std::vector<int> held;
    if (const itemSpeedUpData* items = CItemSpeedUpConfigManager::singleton()->getInfo(itemSpeedUpType::Traps)) {
        for (const int id : items->ItemId) {
            if (const ClientItem* item = ItemManager::singleton()->getItemByID(id); item && item->count >= 1)
                held.push_back(id);
        }
    }
    // Both ways of speeding up name the building by its index, so without trap works there is
    // nothing to act on.
    const CMainCityBuilding* works = CBuildingDataManager::singleton()->getBuildingByType(BuildingType::TrapWorks);
    if (!works)
        return;
    // With no speed-up item for traps in hand, the gold speed-up is started directly; a single
    // held item is enough to open the item dialog instead.
    if (held.empty()) {
        COpeatorBuilding::singleton()->command(BuildingOpearteType::OPERATE_TRAP_GOLD_SPEEDUP, works->getIndex());
        return;
    }
    CItemSpeedUpUI::showUI(
        false, {.target = works->getIndex(), .flag = false, .job = itemSpeedUpType::Traps, .onNoItem = nullptr});
}
