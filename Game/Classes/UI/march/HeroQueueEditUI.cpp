#include "UI/march/HeroQueueEditUI.h"

#include "Engine/layout/LayoutPass.h"
#include "Engine/widgets/Text.h"
#include "UI/common/SavedText.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/march/HeroExpeditionHelpUI.h"
#include "UI/march/HeroQueueInfoCell.h"
#include "UI/march/MarchFigures.h"
#include "base/Formatting.h"
#include "data/march/HeroQueueDataManager.h"
#include "data/player/PlayerUser.h"

#include <algorithm>
#include <string>

namespace {

constexpr int kHeroListCount = 4;
constexpr int64_t kWhole = 10000;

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
    m_heroLists.bind(find);
}

void HeroQueueEditUI::initControls()
{
    m_heroLists.fill([](const ClientHeroInfo&) { return true; }, [this](int id) { onHeroClicked(id); });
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
    m_heroLists.forEachCell([&](HeroQueueInfoCell& cell) {
        cell.setIsInOtherQueue(queues->isHeroInOtherQueue(m_queueIndex, cell.getHeroID()));
    });
    _layoutSelectedHero();
    m_heroLists.markChosen(m_selected);
}

void HeroQueueEditUI::onHeroClicked(int heroId)
{
    const TeamTap tap = toggleTeamHero(m_selected, heroId, SC_HERO_IN_QUEUE_MAX_COUNT);
    if (tap == TeamTap::Full) {
        flashTeamSlots(m_slots);
        return;
    }
    _layoutSelectedHero();
    if (tap == TeamTap::Added)
        flashTeamSlots(m_slots, heroId);
    m_heroLists.markChosen(m_selected);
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
        teamSlotCell(*slot.panel, slot.cell, [this](int id) { onHeroClicked(id); }).setHeroID(heroId);
        slot.cell->setSelected(false);
        safeVisible(slot.panel, true);
        slot.heroId = heroId;
    }
}
