// What the city scene does with its slots: taps, the ring menu, level badges, names and flying resources.
#include "Engine/actions/Actions.h"
#include "Engine/render/Sprite.h"
#include "Engine/widgets/Button.h"
#include "Engine/widgets/ImageView.h"
#include "Engine/widgets/Text.h"
#include "UI/city/building/CCreatePageNewBuildingUI.h"
#include "UI/city/building/CNewBuildingDetail.h"
#include "UI/city/main/CMainUI.h"
#include "UI/city/scene/BuildingNameWiget.h"
#include "UI/city/scene/CBuildingModel.h"
#include "UI/city/scene/CMainCityUI.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/framework/menu/ModelPopMenu.h"
#include "UI/framework/reader/SimpleCSReader.h"
#include "UI/framework/tips/CSystemTip.h"
#include "app/audio/AudioManager.h"
#include "base/DelayCaller.h"
#include "config/city/CBuildingAreaConfig.h"
#include "config/city/CBuildingLevelUpConfig.h"
#include "config/city/CClientBuildingConfigManager.h"
#include "config/city/CClientBuildingOpearteConfig.h"
#include "config/settings/CClientGlobalConfig.h"
#include "config/text/TextConfigManager.h"
#include "data/city/CBuildingDataManager.h"
#include "data/city/COpeatorBuilding.h"
#include "data/city/COpenAreaManager.h"

#include <algorithm>

namespace {

constexpr float kTipSeconds = 2;
constexpr float kFlyInterval = 0.2F;
constexpr int kMenuOrder = 101;

CBuildingDataManager& buildings()
{
    return *CBuildingDataManager::singleton();
}

const TextConfigManager& texts()
{
    return *TextConfigManager::singleton();
}

/// The only type that a slot takes, or None.
BuildingType onlyTypeOf(int slot)
{
    // A slot with no list counts like one with an empty list, and a slot with two or more types
    // gives None, so callers can use the result as "there is one name to show".
    const std::vector<BuildingType>* types = CBuildingAreaConfig::singleton()->getBuildVec(slot);
    return types && types->size() == 1 ? types->front() : BuildingType::None;
}

/// Whether the town hall is too low for an empty slot.
bool isLockedByTownHall(int slot)
{
    // An occupied slot is never locked, whatever the hall's level, and without a town hall nothing
    // is locked. With a limit of 5, a hall at level 4 locks the slot and one at level 5 does not.
    CBuildingDataManager& city = buildings();
    if (city.getBuilding(slot))
        return false;
    const CMainCityBuilding* townHall = city.getBuildingByType(BuildingType::TownHall);
    return townHall && townHall->getLevel() < CBuildingAreaConfig::singleton()->getHomtTownLimit(slot);
}

} // namespace

LockedSlotTip lockedSlotTip(int slot)
{
    LockedSlotTip tip;
    const TextInfo& first = texts().getConfig("build_openlv_text_3");
    const TextInfo& second = texts().getConfig("build_openlv_text_4");
    const int level = CBuildingAreaConfig::singleton()->getHomtTownLimit(slot);
    SSString name;
    if (const BuildingType type = onlyTypeOf(slot); type != BuildingType::None) {
        // The level 1 row supplies both name and picture. If it is missing, the name stays empty
        // and takes the general wording below, and the tip has no picture.
        if (const ClientBuildingInfo* row = CClientBuildingConfigManager::singleton()->getInfo(type, 1)) {
            name = texts().getText(row->name_tid);
            tip.image = row->queue_icon;
        }
    }
    // A slot for several kinds of building has no one name to show; the placeholder must not show either.
    if (name.empty())
        name = texts().getText("build_openlv_any");
    tip.firstLine = first.filled(name);
    tip.secondLine = second.filled(level);
    return tip;
}

void CMainCityUI::dismissMenu()
{
    // The ring is held by a weak reference and its close callback clears `m_menu`, so the call
    // goes through a local pointer. Clearing the reference again below means that a caller may
    // open a new ring at once, whether or not that callback has run yet.
    if (ModelPopMenu* menu = m_menu)
        menu->close();
    m_menu = nullptr;
    m_selectedSlot = 0;
}

void CMainCityUI::closeMenu()
{
    dismissMenu();
}

int CMainCityUI::getSelectedBuilding() const
{
    // `m_menuSlot` keeps its old value after the ring has gone, so it counts only while there is a
    // ring.
    return m_menu ? m_menuSlot : 0;
}

void CMainCityUI::onBuidingUpdate(int slot)
{
    // Compared with the slot that was asked for in showPopMenu. If the ring has already closed by
    // itself, this merely resets the selection.
    if (slot == m_selectedSlot)
        dismissMenu();
}

// The checks go from the most general to the most special: layout editing takes every tap, then a
// closed area swallows it silently, then the town hall limit explains itself, and after that the
// tap reaches the building or the page for a new one.
void CMainCityUI::onClickBuildingCell(int slot, BuildingType type)
{
    dismissMenu();
    CBuildingDataManager& city = buildings();
    if (city.isInEditStatus()) {
        city.putEditIndex(slot);
        return;
    }
    const int area = CBuildingAreaConfig::singleton()->getOpenIndex(slot);
    if (area != CBuildingAreaConfig::kNoArea && !COpenAreaManager::singleton()->isAreaOpened(area))
        return;
    if (isLockedByTownHall(slot)) {
        const LockedSlotTip tip = lockedSlotTip(slot);
        // The tip is given pointers into the local `tip`, which lives until the end of this block.
        // An empty picture path is passed as null.
        CSystemTip::show({.imagePath = tip.image.empty() ? nullptr : tip.image.c_str(),
                          .firstLine = &tip.firstLine,
                          .secondLine = &tip.secondLine,
                          .duration = kTipSeconds});
        return;
    }
    if (CMainCityBuilding* building = city.getBuilding(slot)) {
        building->onClickEvent();
        return;
    }
    const std::vector<BuildingType>* types = CBuildingAreaConfig::singleton()->getBuildVec(slot);
    if (!types || types->empty())
        return;
    // With a choice of types the player gets the page that lists them, with `type` selected. With
    // a single type the detail page opens directly on its level 1 data and `type` plays no part.
    if (types->size() > 1) {
        CCreatePageNewBuildingUI::showUI(false, {.types = *types, .slot = slot, .selected = type});
        return;
    }
    const ClientBuildingInfo* info = CClientBuildingConfigManager::singleton()->getInfo(types->front(), 1);
    const LevelUpInfo* level = CBuildingLevelUpConfig::singleton()->getBuildInfo(types->front(), 1);
    if (info && level)
        CNewBuildingDetail::showUI(false, {.slot = slot, .info = info, .levelInfo = level});
}

void CMainCityUI::onClickTowerOther()
{
    // The tap comes first and the view moves afterwards. The duration that the move writes into
    // `time` is not needed here.
    onClickBuildingCell(kTowerSlot);
    float time = 0;
    moveScrollViewToBuidling(time, kTowerSlot, false);
}

void CMainCityUI::moveScrollViewAndClick(int slot, BuildingType type)
{
    // `type` serves just to find the slot when any empty one will do; for a given slot it is
    // ignored.
    const int target = slot == kAnyEmptySlot ? buildings().getEmtpyIndexByBuildingType(type) : slot;
    float time = 0;
    moveScrollViewToBuidling(time, target, false);
    // The tap waits until the view has arrived: a move of 0.5 seconds gives a delay of 500 ms. If
    // the move is refused because another is running, `time` stays 0 and the tap follows without
    // that wait.
    DelayCaller::callOnce(
        this,
        [this, target, any = slot == kAnyEmptySlot] {
            if (any) {
                onClickBuildingCell(target);
            } else if (CMainCityBuilding* building = buildings().getBuilding(target)) {
                // The building is looked up when the delay ends, not when the move starts, so one
                // that has gone in the meantime is not touched. A given slot that is empty gets no
                // tap.
                building->realClick(true);
            }
        },
        static_cast<int>(time * 1000));
}

void CMainCityUI::showPopMenu(int slot, const std::vector<BuildingOpearteType>& operations, CMainCityBuilding* building)
{
    // The old ring goes before anything else, so it is closed even when no new one can be opened.
    // It also leaves `m_menu` null, which the test before openMenu relies on.
    dismissMenu();
    m_selectedSlot = slot;
    std::vector<tModelPopMenuInfo> entries;
    for (const BuildingOpearteType operation : operations) {
        const OpearteAction* row = CClientBuildingOpearteConfig::singleton()->getInfo(operation);
        if (!row)
            continue;
        // A copy, so that the building can change icon, texts and costs for this one ring without
        // altering the shared configuration row.
        OpearteAction action = *row;
        tModelPopMenuInfo entry(
            texts().getConfig(row->tid), row->icon_path,
            [this, slot, operation](engine::Widget* tapped) { onClickBuildingMenu(tapped, slot, operation); });
        if (building)
            building->modifyOperation(action, entry);
        // The title is set from the configuration after the building has had its say, while the
        // icon and the small texts come from `action` and so carry the building's changes.
        entry.title = texts().getConfig(row->tid);
        entry.iconPath = action.icon_path;
        entry.costIconPath = action.costIcon;
        entry.timeText = action.firstText;
        entry.ownedText = action.secondText;
        entry.costText = action.costText;
        entries.push_back(std::move(entry));
    }
    if (entries.empty()) {
        std::puts("showPopMenu vector is empty");
        return;
    }
    if (!m_menu && m_scrollView && building)
        openMenu(slot, entries, *building);
}

void CMainCityUI::openMenu(int slot, const std::vector<tModelPopMenuInfo>& entries, CMainCityBuilding& building)
{
    engine::Widget* layer = getBuildingLay(slot);
    engine::Node* content = m_scrollView->getContainer();
    if (layer && content) {
        ModelPopMenu* menu = ModelPopMenu::create(guarded([this] {
                                                      m_menu = nullptr;
                                                      putCountdownBack();
                                                  }),
                                                  entries, content);
        // The layer and the ring have different parents, so the point goes through world space. In
        // the container's own space the ring then scrolls and zooms with the city.
        const engine::Vec2 world = layer->convertToWorldSpace(layer->getAnchorPointInPoints());
        menu->setPosition(content->convertToNodeSpace(world));
        menu->setLocalZOrder(kMenuOrder);
        // The name plate stands over the middle of the building, where the ring is centred: the ring's own height
        // for it, over a tile of the world map, put a building's name on the plot above it, whose pictures leave
        // open sky above their roofs.
        if (engine::Node* info = menu->getInfoNode())
            info->setPosition(0, 0);
        // Must be set before the calls below: addBuildingNameToMenu and keepCountdownClearOfRing
        // read the ring from `m_menu` and do nothing without it. The name goes in before the
        // countdown is measured, because the countdown has to clear the name too.
        m_menu = menu;
        addBuildingNameToMenu(&building);
        fitRingInSight();
        keepCountdownClearOfRing(*layer);
    }
    // The building's own index, which can differ from `slot` while the layout is being edited.
    m_menuSlot = building.getIndex();
    answerMenuRequest();
    // The callback may set another, or empty itself, while it runs.
    if (ModelPopMenu* menu = m_menu; menu && m_popMenuShownCallback) {
        const std::function<void(ModelPopMenu*)> shown = m_popMenuShownCallback;
        shown(menu);
    }
}

void CMainCityUI::keepCountdownClearOfRing(const engine::Widget& layer)
{
    // A tall building's countdown at its foot stands where the ring's lower cells go (the town hall's under Boosts,
    // Cancel and Finish now): it goes up over the building, above the cells and the name, and the ring stays where
    // the player tapped.
    constexpr float kCountdownGap = 6;
    // Any earlier lift is undone first. Otherwise the raised place would be measured and then
    // remembered as home, and the countdown would never return to the building's foot.
    putCountdownBack();
    const ModelPopMenu* menu = m_menu;
    engine::Node* countdown = layer.findDescendant("m_pTimeBar");
    engine::Node* parent = countdown ? countdown->getParent() : nullptr;
    if (!menu || !parent || !countdown->isVisibleInTree())
        return;
    const float rise = menu->getRiseClearOf(countdown->getWorldBoundingBox(), kCountdownGap);
    if (rise <= 0)
        return;
    m_liftedCountdown = countdown;
    m_countdownHome = countdown->getPosition();
    // `rise` is a distance in the world, but positions are in the parent's space. Converting two
    // points and subtracting them drops the parent's own offset and keeps its scale: under a
    // parent drawn at twice its size, a rise of 30 becomes 15.
    countdown->setPosition(m_countdownHome + parent->convertToNodeSpace({0, rise}) -
                           parent->convertToNodeSpace({0, 0}));
}

void CMainCityUI::putCountdownBack()
{
    // The reference is weak because the countdown can vanish with its building's picture while the
    // ring is open. Clearing it afterwards makes a second call harmless.
    if (engine::Node* countdown = m_liftedCountdown)
        countdown->setPosition(m_countdownHome);
    m_liftedCountdown = nullptr;
}

void CMainCityUI::onClickBuildingMenu(engine::Widget*, int slot, BuildingOpearteType operation)
{
    if (slot < 0 || slot > kLastSlot)
        return;
    // The command runs while the ring is still open. Whatever ring is open once it returns is
    // closed, including one that the command itself brought up.
    COpeatorBuilding::singleton()->command(operation, slot);
    dismissMenu();
}

void CMainCityUI::addBuildingNameToMenu(CMainCityBuilding* building)
{
    ModelPopMenu* menu = m_menu;
    if (!building || !menu || !menu->getInfoNode())
        return;
    const ClientBuildingInfo* row = building->getClientInfo();
    const TextInfo& format = texts().getConfig("build_operate_text_name");
    // Copied for its formatting; the text alone is replaced. A building without a configuration
    // row gets the format filled with an empty name.
    TextInfo name = format;
    name.text = format.filled(row ? texts().getText(row->name_tid) : SSString());
    BuildingNameWiget* plate = BuildingNameWiget::create();
    plate->setName(name);
    menu->getInfoNode()->addChild(plate);
}

void CMainCityUI::setBuildingLay(int slot, CMainCityBuilding& building)
{
    building.showBuilding(getBuildingLay(slot));
    showBuildingLvl(slot);
    // A request for this building's bubble may have been waiting for the building to be drawn, so
    // it is tried again now.
    answerTipRequest();
}

void CMainCityUI::clearBuildingLay(int slot)
{
    // Removes the drawn building by its tag and leaves the layer's other children in place. The
    // badge is hidden even if the layout has no such layer.
    if (engine::Widget* layer = getBuildingLay(slot))
        layer->removeChildByTag(CBuildingModel::kDisplayTag);
    setAllLvlNodeVisible(slot, false);
}

void CMainCityUI::updateBuilding(int slot)
{
    if (slot >= 0 && slot <= kLastSlot)
        buildings().showBuilding(slot);
}

CMainCityUI::Slot CMainCityUI::controlsOf(int slot) const
{
    // An unknown slot gives a Slot full of null pointers, so callers need not test whether it
    // exists, just the control they want to use.
    const auto found = m_slots.find(slot);
    return found == m_slots.end() ? Slot{} : found->second;
}

void CMainCityUI::loadLevelBadge(Slot& slot, engine::Node& holder)
{
    SimpleCSReader reader;
    engine::Node* badge = reader.Read("ui/map_bg_01_list.csb");
    // If the layout cannot be read, the slot's badge pointers stay null, and showAllLvlNode passes
    // over it for want of a level text.
    if (!badge)
        return;
    holder.addChild(badge);
    slot.upArrow = reader.FindController("m_pImgUp");
    slot.levelText = dynamic_cast<engine::Text*>(reader.FindController("m_pTextLv"));
    slot.levelImage = reader.FindController("m_pImgLv");
    safeVisible(slot.upArrow, false);
    safeVisible(slot.levelText, false);
    safeVisible(slot.levelImage, false);
}

void CMainCityUI::showBuildingLvl(int slot)
{
    // Done before the test for a building, because it is the empty slots whose building site
    // appears once the town hall is high enough.
    showHomeTownTip(slot);
    CMainCityBuilding* building = buildings().getBuilding(slot);
    if (!building)
        return;
    // While the layout is edited a building answers for another slot than its own.
    const Slot controls = controlsOf(building->getIndex());
    safeVisible(controls.upArrow, buildings().getBuildingCanLevelUp(slot));
    if (controls.levelText) {
        texts().getAndSetToUI("build_lv_show", controls.levelText, building->getLevel());
        controls.levelText->setVisible(true);
    }
    safeVisible(controls.levelImage, true);
}

void CMainCityUI::showAllLvlNode()
{
    for (const auto& [slot, controls] : m_slots) {
        // Slots that have a building site but no level text are skipped here and caught by
        // showAllHomeTip below.
        if (controls.levelText)
            showBuildingLvl(slot);
    }
    showAllHomeTip();
}

void CMainCityUI::onMainPlayerAttrChange(AttributeNumber attribute)
{
    IUniqueDialog::onMainPlayerAttrChange(attribute);
    // The labels are refreshed whichever attribute changed; the PvE model is updated for Energy or
    // a change of everything.
    showAllLvlNode();
    if (attribute == AttributeNumber::Energy || attribute == AttributeNumber::All)
        updatePveModel();
}

void CMainCityUI::setLvlImageVisible(int slot, bool visible)
{
    const Slot controls = controlsOf(slot);
    safeVisible(controls.levelImage, visible);
    safeVisible(controls.levelText, visible);
}

void CMainCityUI::setBuildingLvlText(int slot, int level)
{
    // Shows the level it is given, not the building's own, until showBuildingLvl next writes the
    // real one. The upgrade arrow is left as it was.
    const Slot controls = controlsOf(slot);
    if (controls.levelText)
        texts().getAndSetToUI("build_lv_show", controls.levelText, level);
    safeVisible(controls.levelImage, true);
    safeVisible(controls.levelText, true);
}

void CMainCityUI::setAllLvlNodeVisible(int slot, bool)
{
    const Slot controls = controlsOf(slot);
    safeVisible(controls.levelText, false);
    safeVisible(controls.levelImage, false);
    safeVisible(controls.upArrow, false);
}

bool CMainCityUI::isNeedShowHomeTownTip(int slot) const
{
    return isLockedByTownHall(slot);
}

void CMainCityUI::showHomeTownTip(int slot)
{
    // The site also counts as shown for an occupied slot and when there is no town hall, since
    // neither is locked.
    safeVisible(controlsOf(slot).site, !isLockedByTownHall(slot));
}

void CMainCityUI::showAllHomeTip()
{
    for (const auto& [slot, controls] : m_slots) {
        if (controls.site)
            showHomeTownTip(slot);
    }
}

void CMainCityUI::initNameNode()
{
    // Each call adds a new plate without removing an earlier one, so this belongs once after the
    // slots are bound. Slots that take several types get no plate, and keepClearOfTheNames then
    // has nothing to avoid there.
    for (auto& [slot, controls] : m_slots) {
        const BuildingType type = onlyTypeOf(slot);
        const ClientBuildingInfo* row =
            type == BuildingType::None ? nullptr : CClientBuildingConfigManager::singleton()->getInfo(type, 1);
        if (!controls.nameNode || !row)
            continue;
        const TextInfo& format = texts().getConfig("build_name_show");
        TextInfo name = format;
        name.text = format.filled(texts().getText(row->name_tid));
        BuildingNameWiget* plate = BuildingNameWiget::create();
        plate->setName(name);
        controls.nameNode->addChild(plate);
        controls.namePlate = plate->getRootNode();
    }
}

namespace {

/// The box, in the world, of what a bubble draws: its pictures, texts and buttons that are shown. Its holders draw
/// nothing and may be larger. Empty when it draws nothing.
engine::Rect drawnBox(const engine::Node& bubble)
{
    engine::Rect box;
    bool any = false;
    const auto add = [&box, &any](const engine::Node& node) {
        const bool draws = dynamic_cast<const engine::ImageView*>(&node) || dynamic_cast<const engine::Text*>(&node) ||
                           dynamic_cast<const engine::Button*>(&node) || dynamic_cast<const engine::Sprite*>(&node);
        if (!draws || !node.isVisibleInTree())
            return;
        const engine::Rect part = node.getWorldBoundingBox();
        if (part.isEmpty())
            return;
        // The first part replaces the box instead of being joined to it, so the default rectangle
        // never stretches the result.
        box = any ? box.united(part) : part;
        any = true;
    };
    add(bubble);
    bubble.forEachDescendant(add);
    return box;
}

} // namespace

float liftClearOfNames(engine::Rect bubble, const std::vector<engine::Rect>& names)
{
    // The room left between a bubble and a name below it.
    constexpr float kGap = 4;
    if (bubble.isEmpty())
        return 0;
    // The bubble only rises, so a name it has risen above stays below it: each name moves it once at most.
    float lift = 0;
    // Passes repeat because a rise can bring the bubble over a name already checked. Take a bubble
    // from 100 to 130 and names, in this order, from 135 to 145 and from 90 to 110, all in one
    // column. The first is missed, the second lifts the bubble by 14 to 114, and the next pass
    // lifts it by 35 to 149. The third pass moves nothing and the result is 49.
    for (bool moved = true; moved;) {
        moved = false;
        for (const engine::Rect& name : names) {
            if (name.isEmpty() || !bubble.intersects(name))
                continue;
            const float step = name.maxY() + kGap - bubble.minY();
            bubble.origin.y += step;
            lift += step;
            moved = true;
        }
    }
    return lift;
}

// The bubble is moved from where it stands now and is not brought back down once a name has gone,
// so it must be put at its own place before each call that should start afresh.
void CMainCityUI::keepClearOfTheNames(engine::Node& bubble) const
{
    engine::Node* parent = bubble.getParent();
    if (!parent)
        return;
    m_nameBoxes.clear();
    for (const auto& [slot, controls] : m_slots) {
        if (controls.namePlate && controls.namePlate->isVisibleInTree())
            m_nameBoxes.push_back(controls.namePlate->getWorldBoundingBox());
    }
    const engine::Rect drawn = drawnBox(bubble);
    // The top bar has the last word, and the names are not checked again after it. A bubble 60
    // high with its top at 700 and a lift of 20 stands 30 beyond a sight that ends at 690, so the
    // lift becomes -10. Were it 100 beyond, 60 would be taken off.
    float lift = liftClearOfNames(drawn, m_nameBoxes);
    // Over a building just below the top bar, the bubble would stand under the bar, where no tap reaches it: it comes
    // down onto the building, by at most its own height.
    if (const float under = drawn.maxY() + lift - sight().maxY(); !drawn.isEmpty() && under > 0)
        lift -= std::min(under, drawn.size.height);
    if (lift == 0)
        return;
    // The lift is a world distance, so it is added in world space and the result converted back,
    // which allows for the zoom of the city.
    const engine::Vec2 at = parent->convertToWorldSpace(bubble.getPosition());
    bubble.setPosition(parent->convertToNodeSpace(at + engine::Vec2(0, lift)));
}

int getResourceSoundId(AttributeNumber attribute)
{
    switch (attribute) {
    case AttributeNumber::Food:
        return 49;
    case AttributeNumber::Wood:
        return 54;
    case AttributeNumber::Iron:
        return 50;
    case AttributeNumber::Silver:
        return 52;
    default:
        return 0;
    }
}

void CMainCityUI::flyResource(int slot, AttributeNumber attribute, int count)
{
    // With a count of 50 and a maximum of 10, ten icons fly. A count of 0 or less sends none, but
    // the building is still redrawn after one interval.
    const int flights = std::min(count, CClientGlobalConfig::singleton()->fly_resource_num_max);
    if (!buildings().getBuilding(slot))
        return;
    if (engine::Widget* layer = getBuildingLay(slot)) {
        std::vector<engine::Action*> steps;
        for (int i = 0; i < flights; ++i) {
            steps.push_back(engine::act::delay(kFlyInterval));
            // The main screen is looked up anew for each icon, as it may close during the
            // sequence. `layer` can be captured as it is, because the sequence runs on that very
            // layer.
            steps.push_back(engine::act::call([layer, attribute] {
                if (CMainUI* main = CMainUI::_getDialog())
                    main->flyResource(layer, attribute);
            }));
        }
        steps.push_back(engine::act::delay(kFlyInterval));
        // Last in the sequence, so this redraw waits until the final icon has been sent.
        steps.push_back(engine::act::call([slot] { CBuildingDataManager::singleton()->showBuilding(slot); }));
        layer->runAction(engine::act::sequence(steps));
    }
    // Played once and at once, not per icon, and even when the layout has no layer for the slot.
    // Attributes without a sound give 0 and stay silent.
    if (const int sound = getResourceSoundId(attribute))
        AudioManager::singleton()->PlayEffect(static_cast<uint16_t>(sound), false);
}
