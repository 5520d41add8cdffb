/*
 * Lets the player put together the heroes for a campaign battle and hands the player's own choices
 * to the march callback. The line-up lives in m_chosen, which holds the fixed npc heroes and the
 * player's picks together; clicks, presets and initData change it and then call
 * _layoutSelectedHero. That method drops unknown heroes, sorts the rest, fills the slots, adds up
 * power and troops and refreshes the march button. _onHeroSelectedChanged then carries the same
 * choice over to the cells in the army lists. marchRefusal decides both whether the button is
 * enabled and which tip a refused tap shows.
 */
#include "UI/pve/CPveHeroExpeditionUI.h"

#include "Engine/layout/LayoutPass.h"
#include "Engine/widgets/Button.h"
#include "Engine/widgets/ImageView.h"
#include "Engine/widgets/ListView.h"
#include "Engine/widgets/Text.h"
#include "UI/common/SavedText.h"
#include "UI/framework/PriceColour.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/framework/messagebox/CMessageBoxMgr.h"
#include "UI/framework/reader/NumberedName.h"
#include "UI/framework/tips/CSystemTip.h"
#include "UI/march/HeroQueueShowUI.h"
#include "UI/pve/CHeroTips.h"
#include "UI/pve/CPveHeroQueueInfoCell.h"
#include "UI/pve/PveLineUpRules.h"
#include "UI/pve/PveStanceUI.h"
#include "UI/shop/resource/CIndependentShopListUI.h"
#include "base/Formatting.h"
#include "config/campaign/CampaignArmy.h"
#include "config/text/TextConfigManager.h"
#include "data/hero/ClientHeroInfo.h"
#include "data/hero/HeroDataManager.h"
#include "data/march/HeroQueueDataManager.h"
#include "data/player/CUserManager.h"
#include "data/player/PlayerUser.h"

#include <algorithm>
#include <cstdlib>

namespace {

// The lists and their army type labels are both numbered from 1 to this in the layout.
constexpr int kHeroLists = 4;
constexpr int kEnergyShop = 19;
constexpr int kJoinedEffect = 1064;
constexpr int kTipSeconds = 3;
constexpr float kNoPresetTipSeconds = 2.0f;

bool isDigitsOnly(const std::string& name)
{
    return std::all_of(name.begin(), name.end(), [](char c) { return c >= '0' && c <= '9'; });
}

} // namespace

CPveHeroExpeditionUI::CPveHeroExpeditionUI()
{
    HeroQueueDataManager::singleton()->registerPresetQueueInfoChanged(this, [this] { onPresetQueueInfoChanged(); });
    m_limit = SC_HERO_IN_QUEUE_MAX_COUNT;
}

void CPveHeroExpeditionUI::bindController(const Finder& find, const BindByName& onClick, const BindByPtr&)
{
    for (const char* label : {"m_pTextTitle", "m_pTextPreelection", "m_pTextLossless", "m_pTextGoldnum",
                              "m_pTextTroops", "m_pTextImmedtxt"})
        fillText(find.get<engine::Text>(label));
    find(m_pTextImmedtxt, "m_pTextImmedtxt");
    find(m_pTextImmedtxt_1, "m_pTextImmedtxt_1");
    for (int n = 1; n <= kHeroLists; ++n) {
        if (auto* type = find.get<engine::Text>(numberedName("m_pText_Armytype%d", n))) {
            fillText(type);
            runShowLongTextAction(type);
        }
    }
    find(m_pTextTroops_Num, "m_pTextTroops_Num");
    find(m_pBtnAdd, "m_pBtnAdd");
    onClick("m_pBtnAdd", [this] { onClickBuy(); });

    // A slot is stored even when its panel is not found; _layoutSelectedHero passes over such a
    // slot without using up a hero.
    for (int n = 1; n <= static_cast<int>(SC_HERO_IN_QUEUE_MAX_COUNT); ++n) {
        CPveHeroIconInfo slot;
        find(slot.panel, numberedName("m_pPanelHero_icon_%d", n));
        find(slot.lockBackground, numberedName("m_pImageHero_lockbg_%d", n));
        safeVisible(slot.panel, false);
        safeVisible(slot.lockBackground, false);
        m_slots.push_back(slot);
    }
    for (int n = 1; n <= kHeroLists; ++n) {
        engine::ListView* list = nullptr;
        if (!find(list, numberedName("m_pListView_%d", n)))
            continue;
        // The layout tells each list's army type in the list's own property.
        m_heroLists[std::atoi(list->getCustomProperty().c_str())] = list;
    }
    for (int n = 1; n <= HeroQueueDataManager::SC_MAX_QUEUE_COUNT; ++n) {
        const std::string name = numberedName("m_pImageLv%d", n);
        onClick(name, [this, n] { onUsePresetTeamClicked(n - 1); });
        // Pushed even when the widget is missing, so that a button's index here stays equal to its
        // team's index.
        m_presetButtons.push_back(find.get<engine::Widget>(name));
    }
    find(m_pButtonPull, "m_pButtonPull");
    onClick("m_pButtonPull", [this] { onFullButtonClicked(); });
    // Under the march button: a tap on it while it is greyed says why the line-up cannot march.
    onClick.optional("m_pLayerPull", [this] { onRefusedMarchTapped(); });
    onClick("m_pButtonReview", [this] { openFormation(); });
    fillText(find.get<engine::Text>("m_pTextReview"));
    find(m_pTextPowerAdd, "m_pTextPowerAdd");
    safeVisible(m_pTextPowerAdd, false);
    // Kept because _layoutSelectedHero writes the power into this format again after every change
    // of the line-up.
    m_powerFormat = findSavedText(find, m_pTextPower, "m_pTextPower");
}

// Can run again on the same dialog: the lists are emptied first, the listener is registered once,
// and heroes already in m_chosen are not added twice. The cost and the npc heroes must be stored
// before the rest, since the button state, the lists and the click handling read them.
void CPveHeroExpeditionUI::initData(const ShowData& data)
{
    if (!m_registered) {
        CUserManager::singleton()->RegListener(this);
        m_registered = true;
    }
    m_npcHeroes = data.npcHeroes;
    m_energy = data.energy;
    m_stageId = data.stageId;
    m_preselected = data.preselected;
    setCallFun(data.onMarch);
    setShowTipFun(data.tipFor);
    // Called by hand to draw the cost at once, without waiting for the player's energy to change.
    // The button state it sets is provisional; the layout at the end sets it again with the heroes
    // in place.
    onMainPlayerAttrChange(AttributeNumber::Energy);

    for (const auto& [type, list] : m_heroLists)
        list->removeAllItems();
    HeroDataManager& heroes = *HeroDataManager::singleton();
    for (const int heroId : heroes.getHeroIDSortByLevel()) {
        const ClientHeroInfo* hero = heroes.getHeroInfoByID(heroId);
        // Npc heroes get no cell in the lists, as the player can neither add nor remove them.
        if (!hero || isNpcHero(heroId))
            continue;
        const auto list = m_heroLists.find(hero->getSoldierInfo()->armyType);
        // A hero whose army type has no list in the layout is left out.
        if (list == m_heroLists.end())
            continue;
        CPveHeroQueueInfoCell* cell = CPveHeroQueueInfoCell::create();
        if (!cell)
            continue;
        cell->setClickedCallback([this](int id) { onHeroClicked(id); });
        heroes.registerHeroDataChangedCallback(cell,
                                               [cell](const std::vector<int>& ids) { cell->onHeroDataChanged(ids); });
        cell->setHeroID(heroId);
        cell->setSelected(false);
        cell->setIsInOtherQueue(false);
        list->second->pushBackItem(cell);
    }
    // Added directly, because onHeroClicked ignores npc heroes. They go in before the preselected
    // ones, so they take their share of the limit first.
    for (const CPveHeroData& npc : m_npcHeroes)
        if (!_heroIsSelected(npc.heroId))
            m_chosen.push_back(npc.heroId);
    for (const CPveHeroData& hero : m_preselected)
        if (!_heroIsSelected(hero.heroId))
            onHeroClicked(hero.heroId);
    greyPresetButtons();
    // Needed even though onHeroClicked lays out too: with no preselected hero nothing else would
    // show the npc heroes.
    _layoutSelectedHero();
}

void CPveHeroExpeditionUI::onClose()
{
    CUserManager::singleton()->UnRegListener(this);
    // Cleared so that a later initData registers the listener again.
    m_registered = false;
    HeroQueueDataManager::singleton()->unregisterPresetQueueInfoChanged(this);
}

// The pointer goes into m_npcHeroes and holds only until initData replaces that vector.
const CPveHeroData* CPveHeroExpeditionUI::npcEntry(int heroId) const
{
    const auto found = std::find_if(m_npcHeroes.begin(), m_npcHeroes.end(),
                                    [heroId](const CPveHeroData& npc) { return npc.heroId == heroId; });
    return found == m_npcHeroes.end() ? nullptr : &*found;
}

bool CPveHeroExpeditionUI::isNpcHero(int heroId) const
{
    return npcEntry(heroId) != nullptr;
}

int CPveHeroExpeditionUI::getNpcLevel(int heroId) const
{
    const CPveHeroData* npc = npcEntry(heroId);
    return npc ? npc->level : 0;
}

int CPveHeroExpeditionUI::getNpcPower(int heroId) const
{
    const CPveHeroData* npc = npcEntry(heroId);
    return npc ? npc->power : 0;
}

bool CPveHeroExpeditionUI::_heroIsSelected(int heroId) const
{
    return std::find(m_chosen.begin(), m_chosen.end(), heroId) != m_chosen.end();
}

// Counts the player's own heroes only; marchRefusal needs at least one of them, however many npc
// heroes stand in the line-up.
int CPveHeroExpeditionUI::GetPlayerSelectHeroNum() const
{
    return static_cast<int>(std::count_if(m_chosen.begin(), m_chosen.end(), [this](int id) { return !isNpcHero(id); }));
}

// Toggles a hero, from a list cell or from a slot. Npc heroes count towards the limit: if it were
// 5, two npc heroes would leave room for three. A click on a further hero then changes nothing and
// just flashes the slots.
void CPveHeroExpeditionUI::onHeroClicked(int heroId)
{
    if (isNpcHero(heroId))
        return;
    const size_t before = m_chosen.size();
    bool flash = false;
    if (const auto chosen = std::find(m_chosen.begin(), m_chosen.end(), heroId); chosen != m_chosen.end()) {
        m_chosen.erase(chosen);
    } else if (before < m_limit) {
        m_chosen.push_back(heroId);
        flash = true;
    } else {
        flashAllSlots();
        return;
    }
    _layoutSelectedHero();
    // Must follow the layout, since sorting decides which slot the new hero lands in.
    if (flash)
        flashSlotOf(heroId);
    _onHeroSelectedChanged();
    // The size is compared with the one before the click because the layout may drop heroes; the
    // tip appears when this click has filled the line-up.
    if (m_chosen.size() != before && m_chosen.size() == SC_HERO_IN_QUEUE_MAX_COUNT)
        showTips();
}

// Rebuilds the whole slot row from m_chosen, and leaves m_chosen itself filtered and sorted, so
// later readers such as the march and the formation screen get the heroes in standing order.
void CPveHeroExpeditionUI::_layoutSelectedHero()
{
    HeroDataManager& heroes = *HeroDataManager::singleton();
    // Must come first: the sort key and the slot loop below use the hero info without testing for
    // null. Npc ids without hero info are dropped as well.
    std::erase_if(m_chosen, [&](int id) { return !heroes.getHeroInfoByID(id); });
    const auto keyOf = [&](int id) -> std::optional<LineUpOrderKey> {
        const ClientSoldierInfo* soldier = heroes.getHeroInfoByID(id)->getSoldierInfo();
        return LineUpOrderKey{soldier->place, soldier->level, soldier->soldierID};
    };
    // The sort is stable, so heroes with equal keys keep the order in which they were chosen.
    stableSortKnownFirst(m_chosen, keyOf, standsBefore);

    int64_t power = 0;
    int64_t troops = 0;
    size_t next = 0;
    for (CPveHeroIconInfo& slot : m_slots) {
        if (!slot.panel || next >= m_chosen.size()) {
            // 0 marks the slot as empty. Its cell is kept for reuse, so flashSlotOf must compare
            // the id and not just look for a cell.
            slot.heroId = 0;
            safeVisible(slot.panel, false);
            continue;
        }
        const int heroId = m_chosen[next++];
        if (!slot.cell) {
            slot.cell = CPveHeroQueueInfoCell::create();
            slot.cell->setAnchorPoint({0.5f, 0.5f});
            const engine::Size size = slot.panel->getContentSize();
            slot.cell->setPosition({size.width / 2, size.height / 2});
            slot.cell->setClickedCallback([this](int id) { onHeroClicked(id); });
            slot.panel->addChild(slot.cell);
        }
        slot.cell->setHeroID(heroId);
        slot.cell->setSelected(false);
        const ClientHeroInfo* hero = heroes.getHeroInfoByID(heroId);
        // An npc hero brings the level, power and soldiers given in the show data; a hero of the
        // player is counted from the player's own hero data.
        if (const CPveHeroData* npc = npcEntry(heroId)) {
            slot.cell->setNpc(true);
            slot.cell->setLevel(npc->level);
            power += npc->power;
            troops += npc->soldiers;
        } else {
            // Cells are reused, so this one may have shown an npc hero before.
            slot.cell->setNpc(false);
            power += hero->getMaxSoldierPower() + hero->power;
            troops += campaignSoldiers(hero->heroID, hero->level, hero->star);
        }
        safeVisible(slot.panel, true);
        slot.heroId = heroId;
    }
    setText(m_pTextPower, m_powerFormat, FormateNumber(power));
    setText(m_pTextTroops_Num, "pve_ui_battle_army_num", FormateNumber(troops));
    updateBtn();
}

// Call it after _layoutSelectedHero, which can drop ids from m_chosen; otherwise a cell could stay
// marked for a hero no longer chosen.
void CPveHeroExpeditionUI::_onHeroSelectedChanged()
{
    for (const auto& [type, list] : m_heroLists)
        for (int i = 0; i < list->getItemCount(); ++i)
            if (auto* cell = list->getItem<CPveHeroQueueInfoCell>(i))
                cell->setSelected(_heroIsSelected(cell->getHeroID()));
}

void CPveHeroExpeditionUI::onMainPlayerAttrChange(AttributeNumber attribute)
{
    if (attribute != AttributeNumber::Energy)
        return;
    showPriceText(m_pTextImmedtxt_1, AttributeNumber::Energy, m_energy, "pve_ui_battle_energy_num",
                  "pve_ui_battle_energy_num_red");
    if (m_pTextImmedtxt)
        engine::layOut(m_pTextImmedtxt);
    updateBtn();
    const PlayerUser* player = GetMainPlayer();
    // The buy button shows only while energy is short: at a cost of 10 it is visible with 9 and
    // hidden with 10.
    safeVisible(m_pBtnAdd, player && player->getValue(AttributeNumber::Energy) < m_energy);
}

// Returns the text id of the first reason against marching, or nullptr when the march is allowed.
// The missing hero is reported before the missing energy, and without a main player the energy
// counts as 0.
const char* CPveHeroExpeditionUI::marchRefusal() const
{
    if (GetPlayerSelectHeroNum() == 0)
        return "pve_attack_need_own_hero";
    const PlayerUser* player = GetMainPlayer();
    const auto energy = static_cast<int32_t>(player ? player->getValue(AttributeNumber::Energy) : 0);
    return energy >= m_energy ? nullptr : "pve_attack_need_energy";
}

void CPveHeroExpeditionUI::updateBtn()
{
    if (!m_pButtonPull)
        return;
    const bool enabled = marchRefusal() == nullptr;
    m_pButtonPull->setEnabled(enabled);
    SetButtonGray(m_pButtonPull, !enabled);
}

void CPveHeroExpeditionUI::onRefusedMarchTapped()
{
    if (const char* const why = marchRefusal())
        CSystemTip::showTid(why);
}

// Passes on the player's own heroes in line-up order; npc heroes are left out.
void CPveHeroExpeditionUI::onFullButtonClicked()
{
    std::vector<unsigned> heroIds;
    for (const int id : m_chosen)
        if (!isNpcHero(id))
            heroIds.push_back(static_cast<unsigned>(id));
    if (m_onMarch) {
        // A copy is called, so the running function stays alive even if the call replaces or
        // clears m_onMarch.
        const MarchCallback march = m_onMarch;
        march(heroIds);
    }
}

void CPveHeroExpeditionUI::onClickBuy()
{
    CIndependentShopListUI::showUI(false, {.shopKind = kEnergyShop});
}

// Replaces the player's picks with the preset team. Without a team at this index, a tip is shown
// if other presets exist; if there are none at all, a confirm box offers to open the screen for
// them.
void CPveHeroExpeditionUI::onUsePresetTeamClicked(int index)
{
    const HeroQueueDataManager& presets = *HeroQueueDataManager::singleton();
    if (const HeroQueueDataManager::HeroIds* team = presets.getPresetQueueInfoByIndex(index)) {
        m_chosen.clear();
        // Npc heroes go in first so that the trimming below, which cuts from the back, reaches the
        // preset heroes before them. With a maximum of 5, two npc heroes and a preset of five make
        // 7, and the last two preset heroes fall out.
        for (const CPveHeroData& npc : m_npcHeroes)
            m_chosen.push_back(npc.heroId);
        for (const int id : *team)
            if (!isNpcHero(id))
                m_chosen.push_back(id);
        while (m_chosen.size() > SC_HERO_IN_QUEUE_MAX_COUNT)
            m_chosen.pop_back();
        _layoutSelectedHero();
        flashAllSlots();
        // Tested after the layout, which may have removed preset heroes that have no hero info.
        if (m_chosen.size() == SC_HERO_IN_QUEUE_MAX_COUNT)
            showTips();
        _onHeroSelectedChanged();
        return;
    }
    if (!presets.getPresetQueues().empty()) {
        const SSString text = tableText("attackui_cui_nonepreelection");
        CSystemTip::show({.secondLine = &text, .duration = kNoPresetTipSeconds});
        return;
    }
    ConfirmParam param;
    param.reset();
    const TextConfigManager& texts = *TextConfigManager::singleton();
    param.content = texts.tryGetConfig("attackui_case_nonepreelection");
    param.buttonText = texts.tryGetConfig("attackui_case_nonepreelection_button");
    CMessageBoxMgr::singleton()->showConfirm(
        param,
        [](const eMessageBoxEvent& answer) {
            if (answer == eMessageBoxEvent::Confirm)
                HeroQueueShowUI::showUI(false);
        },
        false);
}

void CPveHeroExpeditionUI::onPresetQueueInfoChanged()
{
    greyPresetButtons();
}

// Teams fill the buttons from the first: with two teams, buttons 0 and 1 stay normal and the
// others turn grey.
void CPveHeroExpeditionUI::greyPresetButtons()
{
    const size_t teams = HeroQueueDataManager::singleton()->getPresetQueues().size();
    for (size_t i = 0; i < m_presetButtons.size(); ++i)
        SetNodeGray(m_presetButtons[i], i >= teams);
}

void CPveHeroExpeditionUI::flashAllSlots()
{
    for (const CPveHeroIconInfo& slot : m_slots)
        if (slot.cell)
            slot.cell->activeTeamFullEffect();
}

void CPveHeroExpeditionUI::flashSlotOf(int heroId)
{
    for (const CPveHeroIconInfo& slot : m_slots)
        if (slot.cell && slot.heroId == heroId)
            slot.cell->activeTeamFullEffect();
}

// The tip callback sees the whole line-up, npc heroes included, and may return null for no tip.
void CPveHeroExpeditionUI::showTips()
{
    if (!m_tipFor)
        return;
    const char* textId = m_tipFor(m_chosen);
    if (!textId || m_slots.empty())
        return;
    const TextInfo& text = TextConfigManager::singleton()->getConfig(textId);
    // Which slot speaks is only for the look.
    CHeroTips::create(&text, m_slots[static_cast<size_t>(std::rand()) % m_slots.size()].panel, kTipSeconds);
}

void CPveHeroExpeditionUI::openFormation()
{
    PveStanceUI::showUI(false, {.heroIds = m_chosen});
}

// A name made of digits is taken as a hero id: the hero's cell is scrolled into view and its touch
// layer goes to the callback before this returns true. Other names, heroes not in the lists and
// cells without that layer go to the base class.
bool CPveHeroExpeditionUI::getWidgetAsync(const std::string& name, const WidgetCallback& callback)
{
    if (!isDigitsOnly(name))
        return IBaseDialog::getWidgetAsync(name, callback);
    const int heroId = std::atoi(name.c_str());
    for (const auto& [type, list] : m_heroLists) {
        const int count = list->getItemCount();
        for (int i = 0; i < count; ++i) {
            auto* cell = list->getItem<CPveHeroQueueInfoCell>(i);
            if (!cell || cell->getHeroID() != heroId)
                continue;
            // Position in the list as a share of its length: of 8 cells, index 0 gives 0, index 2
            // gives 25, and the last, index 7, gives 100 instead of 87.5 so that the list scrolls
            // right to its end.
            float percent = 0;
            if (i == count - 1)
                percent = 100;
            else if (i > 0)
                percent = static_cast<float>(i) / static_cast<float>(count) * 100;
            list->scrollToPercentVertical(percent, 0);
            engine::Widget* touch = nullptr;
            CUIWalkForNodes(cell, [&](engine::Node* node) {
                // The first matching widget wins; a node of that name that is not a widget leaves
                // touch null, and the search goes on.
                if (!touch && node->getName() == "m_pLayerHero")
                    touch = dynamic_cast<engine::Widget*>(node);
            });
            if (!touch)
                return IBaseDialog::getWidgetAsync(name, callback);
            callback(touch);
            return true;
        }
    }
    return IBaseDialog::getWidgetAsync(name, callback);
}
