/*
 * Fills one formation cell in two stages: binding finds the widgets and keeps their text formats
 * in members, then setHeroList writes a place's values through those formats. Because the formats
 * stay apart from the displayed text, setHeroList can run again for another place. A tap on a hero
 * travels from the hero list through onHeroClicked to the callback that the owner registered.
 */
#include "UI/pve/PvpStanceUICell.h"

#include "Engine/widgets/ImageView.h"
#include "Engine/widgets/ListView.h"
#include "Engine/widgets/Text.h"
#include "UI/common/SavedText.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/pve/PveStanceHeroCell.h"
#include "config/display/CModelConfig.h"
#include "config/settings/CClientGlobalConfig.h"
#include "config/text/TextConfigManager.h"
#include "config/troop/SoldierConfig.h"

namespace {

/// Places go in steps of five: place 15 is the third.
constexpr int kPlaceStep = 5;

} // namespace

void PvpStanceUICell::bindController(const Finder& find, const BindByName&, const BindByPtr&)
{
    find(m_pImageIcon, "m_pImageIcon");
    find(m_pListViewHero, "m_pListViewHero");
    m_placeFormat = findSavedText(find, m_pTextStat_1, "m_pTextStat_1");
    m_soldierFormat = findSavedText(find, m_pTextStat_2, "m_pTextStat_2");
    m_totalFormat = findSavedText(find, m_pTextStat_3, "m_pTextStat_3");
    if (find(m_pTextStat_4, "m_pTextStat_4"))
        fillText(m_pTextStat_4);
    else
        saveString(m_pTextStat_4);
    m_positionFormat = findSavedText(find, m_pText_1, "Text_1");
}

void PvpStanceUICell::setHeroList(int place, const HeroCounts& heroes)
{
    // Filling the list also returns the total that is shown and tested further down. The lambda
    // holds `this`, so the cell has to outlive the taps on its list.
    const int total = PveStanceHeroCell::fillList(m_pListViewHero, heroes, [this](int id) { onHeroClicked(id); });

    if (m_pTextStat_1) {
        TextConfigManager::singleton()->putSecondTidStringIntoFirstTid(
            m_placeFormat.AsStdString(), CClientGlobalConfig::singleton()->getPVEStanceTID(place), m_pTextStat_1);
        runShowLongTextAction(m_pTextStat_1);
    }
    const auto soldier = SoldierConfig::singleton()->getSoldiersByPlace().find(place);
    // front() needs at least one level, so an empty list is treated like an unknown place: the
    // soldier text and icon keep what they had.
    if (soldier != SoldierConfig::singleton()->getSoldiersByPlace().end() && !soldier->second->levels.empty()) {
        const SoldierLvCfg& level = soldier->second->levels.front();
        if (m_pTextStat_2)
            TextConfigManager::singleton()->putSecondTidStringIntoFirstTid(m_soldierFormat.AsStdString(), level.Name,
                                                                           m_pTextStat_2);
        if (const SoldierModelInfo* model = CModelConfig::singleton()->getSoldierInfo(level.ModelID))
            setImageTexture(m_pImageIcon, SSString(model->IconSmall));
    }
    setText(m_pTextStat_3, m_totalFormat, total);
    safeVisible(m_pTextStat_4, total < 1);
    // Integer division: place 20 gives 20 / 5 = 4, and 12 would give 2.
    setText(m_pText_1, m_positionFormat, place / kPlaceStep);
}

void PvpStanceUICell::onHeroClicked(int heroId)
{
    // The callback is optional, and calling an empty std::function would throw.
    if (m_onHero)
        m_onHero(heroId);
}
