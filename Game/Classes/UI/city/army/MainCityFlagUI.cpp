/*
 * Shows the city's military figures and one list that switches between hero rows and trap rows.
 * Binding writes the figures once from the data managers and connects the two tab buttons;
 * initControls then asks for the hero tab. Taps arrive through the tab bar at showList, which
 * compares the wanted tab with m_tab and rebuilds the shared list only on a change. Each trap row
 * is a cell with its own layout that fills itself from a trap id.
 */
#include "UI/city/army/MainCityFlagUI.h"

#include "Engine/widgets/Button.h"
#include "Engine/widgets/ImageView.h"
#include "Engine/widgets/ListView.h"
#include "Engine/widgets/Text.h"
#include "UI/common/hero/HeroCellTemplate.h"
#include "UI/framework/WidgetUtils.h"
#include "base/Formatting.h"
#include "config/city/CTrapConfigManager.h"
#include "config/display/CLordHeadConfig.h"
#include "config/text/AttributeFormatting.h"
#include "config/text/TextConfigManager.h"
#include "data/city/CBuildingDataManager.h"
#include "data/hero/HeroDataManager.h"
#include "data/march/HeroQueueDataManager.h"
#include "data/player/PlayerUser.h"
#include "data/troops/CFairyManager.h"
#include "data/troops/CTrapManager.h"

CFlagTrapCell* CFlagTrapCell::create(int trapId)
{
    // refreshUI writes to the widgets that bindController finds, so the cell has to come from its
    // layout first.
    auto* cell = createFromFile<CFlagTrapCell>("ui/army_trap.csb");
    cell->refreshUI(trapId);
    return cell;
}

void CFlagTrapCell::bindController(const Finder& find, const BindByName&, const BindByPtr&)
{
    find(m_pTextPitname, "m_pTextPitname");
    find(m_pTextPitnum, "m_pTextPitnum");
    find(m_pImagePit, "m_pImagePit");
}

void CFlagTrapCell::refreshUI(int trapId)
{
    // An id without a config row leaves the cell as its layout drew it. create still returns that
    // cell, so it takes a place in the list.
    const TrapConfig* trap = CTrapConfigManager::singleton()->getTrap(trapId);
    if (!trap)
        return;
    setText(m_pTextPitname, "build_flag_info_my_pit_name", TextConfigManager::singleton()->getText(trap->pitfall_name));
    setPicture(m_pImagePit, trap->pitfall_icon);
    // The attribute passed here only picks the number format; the value itself is the count of
    // traps owned.
    const int owned = CTrapManager::singleton()->getTrapNum(trapId);
    setText(m_pTextPitnum, "build_flag_info_my_pit_num", getFormatValue(AttributeNumber::BattlePower, owned));
}

void MainCityFlagUI::bindController(const Finder& find, const BindByName& onClick, const BindByPtr&)
{
    fillFigures(find);
    find(m_pTextNote, "m_pTextNote");
    // The note stays hidden until initTrapList finds nothing to list.
    safeVisible(m_pTextNote, false);
    find(m_pListViewAll, "m_pListViewAll");
    // The note gets its words here with the other captions, so later code only has to switch its
    // visibility.
    for (const char* label : {"m_pTextHero", "m_pTextSolider", "m_pTextTeam", "m_pTextPit", "m_pTextWound",
                              "m_pTextTitle", "m_pTextCombat", "m_pTextQuality", "m_pTextNote"})
        fillText(find.optional<engine::Text>(label));
    find(m_pButtonHero, "m_pButtonHero");
    find(m_pButtonTrap, "m_pButtonTrap");
    for (engine::Button* tab : {m_pButtonHero, m_pButtonTrap}) {
        if (tab)
            tab->setPressedActionEnabled(false);
    }
    // A tab's dull face is the theme's "selected" look; it still takes taps.
    static constexpr TabRow kTabs[] = {{"m_pButtonHero", nullptr, kHeroes}, {"m_pButtonTrap", nullptr, kTraps}};
    // kTabs is static, so its rows stay valid after this function returns.
    m_tabs.bind(
        find, onClick, kTabs, [this](const TabRow& row) { showList(row.tab); }, TabBar<TabRow>::Look::DullButton);
}

void MainCityFlagUI::fillFigures(const Finder& find)
{
    const HeroDataManager& heroes = *HeroDataManager::singleton();
    int64_t soldiers = 0;
    for (const int heroId : heroes.getActiveHeroID()) {
        // A hero without info adds no soldiers but still counts in the hero figure below: three
        // active ids with 100 soldiers, 200 soldiers and no info give 3 heroes and 300 soldiers.
        if (const ClientHeroInfo* hero = heroes.getHeroInfoByID(heroId))
            soldiers += hero->getSoldierInfo()->amount;
    }
    const CTrapManager& traps = *CTrapManager::singleton();
    const PlayerUser* player = GetMainPlayer();
    setText(find.get<engine::Text>("Tm_pTextHeronum"), "build_flag_info_num_hero_1", heroes.getActiveHeroID().size());
    setText(find.get<engine::Text>("m_pTextSolidernum"), "build_flag_info_num_solider_1", FormateNumber(soldiers));
    setText(find.get<engine::Text>("m_pTextTeamnum"), "build_flag_info_num_team_1",
            HeroQueueDataManager::singleton()->getExpeditionQueueCount(), player ? player->getMaxMarchCount() : 0);
    setText(find.get<engine::Text>("m_pTextPitnum"), "build_flag_info_num_pit_1", FormateNumber(traps.getAllTrapNum()),
            FormateNumber(CTrapManager::getConfigMaxCapacity()));
    setText(find.get<engine::Text>("m_pTextWoundnum"), "build_flag_info_num_wound_1",
            FormateNumber(CFairyManager::singleton()->getAllInjureNum()),
            FormateNumber(CBuildingDataManager::singleton()->getAllHostpitalCapWithEffect()));
    // Without a main player the portrait stays as the layout has it, just as the march limit above
    // falls back to 0. A portrait id unknown to the config also keeps the layout's picture.
    if (player) {
        const auto portrait = static_cast<int>(player->getValue(AttributeNumber::HeadId));
        if (const LordHeadInfo* head = CLordHeadConfig::singleton()->getHeadInfo(portrait))
            setPicture(find.get<engine::ImageView>("m_pImageHeroicon"), head->squareIcon);
    }
}

void MainCityFlagUI::clickList(int tab)
{
    // The row is looked up by its tab value, not by position, so the order of kTabs may change
    // without breaking callers.
    m_tabs.select(m_tabs.find([tab](const TabRow& row) { return row.tab == tab; }));
}

void MainCityFlagUI::showList(Tab tab)
{
    // m_tab starts as kNoTab, so the first request for the heroes gets through, while a repeated
    // tap on the open tab keeps the list and its rows.
    if (tab == m_tab)
        return;
    m_tab = tab;
    if (tab == kHeroes) {
        // An empty trap list may have left the note showing, so the hero tab has to hide it again.
        initHeroList();
        safeVisible(m_pTextNote, false);
    } else if (tab == kTraps) {
        initTrapList();
    }
}

void MainCityFlagUI::initHeroList()
{
    if (!m_pListViewAll)
        return;
    // Both tabs fill the same list, so the rows of the other tab must go first.
    m_pListViewAll->removeAllItems();
    const HeroDataManager::HeroIds& heroes = HeroDataManager::singleton()->getHeroIDSortByLevel();
    const PlayerUser* player = GetMainPlayer();
    const int64_t owner = player ? player->getJovID() : 0;
    for (const int heroId : heroes) {
        HeroCellTemplate* row = HeroCellTemplate::create();
        // Each row gets the whole sorted id list besides its own id. The owner is 0 when there is
        // no main player.
        row->setHeroID(owner, heroId, heroes);
        m_pListViewAll->pushBackItem(row);
    }
}

void MainCityFlagUI::initTrapList()
{
    if (!m_pListViewAll)
        return;
    m_pListViewAll->removeAllItems();
    for (const int trapId : CTrapManager::singleton()->getAllTrapList())
        m_pListViewAll->pushBackItem(CFlagTrapCell::create(trapId));
    // The rows are counted after the fill, so the note appears only when no trap was added.
    safeVisible(m_pTextNote, m_pListViewAll->getItemCount() == 0);
}
