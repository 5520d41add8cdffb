#include "UI/march/HeroQueueEditUI.h"

#include "Engine/layout/LayoutPass.h"
#include "Engine/widgets/ListView.h"
#include "Engine/widgets/Text.h"
#include "UI/common/SavedText.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/march/HeroExpeditionHelpUI.h"
#include "UI/march/HeroQueueInfoCell.h"
#include "UI/march/MarchFigures.h"
#include "base/Formatting.h"
#include "data/hero/HeroDataManager.h"
#include "data/march/HeroQueueDataManager.h"
#include "data/player/PlayerUser.h"

#include <algorithm>
#include <cstdlib>
#include <string>

namespace {

constexpr int kHeroListCount = 4;
constexpr int64_t kWhole = 10000;

const ClientHeroInfo* heldHero(int heroId)
{
    const ClientHeroInfo* const hero = HeroDataManager::singleton()->getHeroInfoByID(heroId);
    return hero && hero->isOwned ? hero : nullptr;
}

std::string numbered(const char* prefix, int number)
{
    return prefix + std::to_string(number);
}

} // namespace

void HeroQueueEditUI::bindController(const Finder& find, const BindByName& onClick, const BindByPtr&)
{
    for (int slot = 0; slot < SC_HERO_IN_QUEUE_MAX_COUNT; ++slot) {
        find(m_slots[slot].panel, numbered("m_pPanelHero_icon_", slot + 1));
        safeVisible(m_slots[slot].panel, false);
    }
    m_powerTextId = findSavedText(find, m_pTextArmyPower, "m_pTextArmyPower");
    m_armyTextId = findSavedText(find, m_pTextArmy, "m_pTextArmy");
    m_armyNumTextId = findSavedText(find, m_pTextArmynum, "m_pTextArmynum");
    m_loadTextId = findSavedText(find, m_pTextLoad, "m_pTextLoad");
    onClick("m_pButtonSure", [this] { onSureButtonClicked(); });
    onClick("m_pExpeditionHelp", [] { HeroExpeditionHelpUI::showUI(false); });
    for (const char* caption : {"Text_29", "Text_28", "m_pTextHelpinfo", "m_pText_Armytype3", "m_pText_Armytype1",
                                "m_pText_Armytype2", "m_pText_Armytype4", "m_pTextEdit_ok"})
        fillText(find.get<engine::Text>(caption));
    for (int type = 1; type <= kHeroListCount; ++type)
        runShowLongTextAction(find.get<engine::Text>(numbered("m_pText_Armytype", type)));
    for (int list = 1; list <= kHeroListCount; ++list) {
        auto* const view = find.get<engine::ListView>(numbered("m_pListView_", list));
        if (view)
            m_heroLists[std::atoi(view->getCustomProperty().c_str())] = view;
    }
}

void HeroQueueEditUI::initControls()
{
    for (const auto& [type, list] : m_heroLists)
        list->removeAllItems();
    HeroDataManager* const heroes = HeroDataManager::singleton();
    const std::vector<int> byLevel = heroes->getHeroIDSortByLevel();
    for (const int heroId : byLevel) {
        const ClientHeroInfo* const hero = heldHero(heroId);
        if (!hero)
            continue;
        const auto list = m_heroLists.find(hero->getSoldierInfo()->armyType);
        if (list == m_heroLists.end())
            continue;
        HeroQueueInfoCell* const cell = HeroQueueInfoCell::create();
        cell->setClickedCallback([this](int id) { onHeroClicked(id); });
        heroes->registerHeroDataChangedCallback(cell,
                                                [cell](const std::vector<int>& ids) { cell->onHeroDataChanged(ids); });
        cell->setHeroID(heroId);
        cell->setSelected(false);
        list->second->pushBackItem(cell);
    }
}

void HeroQueueEditUI::initData(const Core::DataStream& stream)
{
    int32_t index = HeroQueueDataManager::SC_INVALIDE_QUEUE_IDX;
    stream.Read(index);
    initData(ShowData{.queueIndex = index});
}

void HeroQueueEditUI::initData(const ShowData& data)
{
    if (data.queueIndex < 0 || data.queueIndex >= HeroQueueDataManager::SC_MAX_QUEUE_COUNT) {
        close();
        return;
    }
    m_queueIndex = data.queueIndex;
    HeroQueueDataManager* const queues = HeroQueueDataManager::singleton();
    const HeroQueueDataManager::HeroIds* const preset = queues->getPresetQueueInfoByIndex(m_queueIndex);
    m_selected = preset ? *preset : std::vector<int>{};
    forEachListCell([&](HeroQueueInfoCell& cell) {
        cell.setIsInOtherQueue(queues->isHeroInOtherQueue(m_queueIndex, cell.getHeroID()));
    });
    _layoutSelectedHero();
    _onHeroSelectedChanged();
}

void HeroQueueEditUI::onHeroClicked(int heroId)
{
    bool added = false;
    if (const auto found = std::ranges::find(m_selected, heroId); found != m_selected.end()) {
        m_selected.erase(found);
    } else if (static_cast<int>(m_selected.size()) >= SC_HERO_IN_QUEUE_MAX_COUNT) {
        for (const HeroIconInfo& slot : m_slots)
            if (slot.cell)
                slot.cell->activeTeamFullEffect(nullptr);
        return;
    } else {
        m_selected.push_back(heroId);
        added = true;
    }
    _layoutSelectedHero();
    if (added) {
        const auto shown =
            std::ranges::find_if(m_slots, [&](const HeroIconInfo& slot) { return slot.heroId == heroId; });
        if (shown != m_slots.end() && shown->cell)
            shown->cell->activeTeamFullEffect(nullptr);
    }
    _onHeroSelectedChanged();
}

void HeroQueueEditUI::onSureButtonClicked()
{
    if (!m_selected.empty())
        HeroQueueDataManager::singleton()->onHeroPresetQueueInfoChanged(m_queueIndex, m_selected);
    close();
}

void HeroQueueEditUI::_layoutSelectedHero()
{
    std::vector<const ClientHeroInfo*> team;
    for (const int heroId : m_selected)
        if (const ClientHeroInfo* const hero = heldHero(heroId))
            team.push_back(hero);
    const MarchTotals totals = sumMarchHeroes(team);
    const int64_t load = totals.load *
                         marchLoadFactor(totals.loadBonus, GetMainPlayer()->getEffectValue(EffectType::MarchLoad)) /
                         kWhole;
    setText(m_pTextArmyPower, m_powerTextId, FormateNumber(totals.power));
    setText(m_pTextArmy, m_armyTextId, FormateNumber(totals.soldiers));
    setText(m_pTextArmynum, m_armyNumTextId, FormateNumber(totals.capacity));
    // The soldiers and their capacity share a row whose widths follow the texts.
    if (m_pTextArmy)
        engine::layOut(m_pTextArmy->getParent() ? m_pTextArmy->getParent() : m_pTextArmy);
    setText(m_pTextLoad, m_loadTextId, FormateNumber(load));

    sortMarchHeroes(team);
    m_selected.clear();
    for (const ClientHeroInfo* hero : team)
        m_selected.push_back(hero->heroID);

    size_t next = 0;
    for (HeroIconInfo& slot : m_slots) {
        if (!slot.panel || next >= team.size()) {
            safeVisible(slot.panel, false);
            slot.heroId = 0;
            continue;
        }
        const int heroId = team[next++]->heroID;
        if (!slot.cell) {
            HeroQueueInfoCell* const cell = HeroQueueInfoCell::create();
            cell->setAnchorPoint({0.5f, 0.5f});
            cell->setPosition((slot.panel->getContentSize() / 2).toVec2());
            cell->setClickedCallback([this](int id) { onHeroClicked(id); });
            slot.panel->addChild(cell);
            slot.cell = cell;
        }
        slot.cell->setHeroID(heroId);
        slot.cell->setSelected(false);
        safeVisible(slot.panel, true);
        slot.heroId = heroId;
    }
}

void HeroQueueEditUI::forEachListCell(const std::function<void(HeroQueueInfoCell&)>& visit) const
{
    for (const auto& [type, list] : m_heroLists)
        for (const engine::Ref<engine::Node>& item : list->getItems())
            if (auto* const cell = dynamic_cast<HeroQueueInfoCell*>(item.get()))
                visit(*cell);
}

void HeroQueueEditUI::_onHeroSelectedChanged()
{
    forEachListCell([this](HeroQueueInfoCell& cell) { cell.setSelected(_heroIsSelected(cell.getHeroID())); });
}

bool HeroQueueEditUI::_heroIsSelected(int heroId) const
{
    return std::ranges::find(m_selected, heroId) != m_selected.end();
}
