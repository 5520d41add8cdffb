/*
 * Fills one row from a place and its heroes. The texts found at binding serve as formats, so
 * binding has to come before the first fill. The hero list is built first because its sum feeds
 * the last text.
 */
#include "UI/pve/PveStanceUICell.h"

#include "Engine/widgets/ImageView.h"
#include "Engine/widgets/ListView.h"
#include "Engine/widgets/Text.h"
#include "UI/common/SavedText.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/pve/PveStanceHeroCell.h"
#include "config/settings/CClientGlobalConfig.h"
#include "config/text/TextConfigManager.h"
#include "data/hero/ClientHeroInfo.h"
#include "data/hero/HeroDataManager.h"

void PveStanceUICell::bindController(const Finder& find, const BindByName&, const BindByPtr&)
{
    find(m_pImageIcon, "m_pImageIcon");
    find(m_pListViewHero, "m_pListViewHero");
    m_stanceFormat = findSavedText(find, m_pTextStat_1, "m_pTextStat_1");
    m_soldierFormat = findSavedText(find, m_pTextStat_2, "m_pTextStat_2");
    m_countFormat = findSavedText(find, m_pTextStat_3, "m_pTextStat_3");
}

void PveStanceUICell::setHeroList(int place, const HeroCounts& heroes)
{
    // No tap receiver is passed, so tapping a hero here reports to nobody.
    const int total = PveStanceHeroCell::fillList(m_pListViewHero, heroes, nullptr);

    const std::string stance = CClientGlobalConfig::singleton()->getPVEStanceTID(place);
    if (m_pTextStat_1) {
        TextConfigManager::singleton()->putSecondTidStringIntoFirstTid(m_stanceFormat.AsStdString(), stance,
                                                                       m_pTextStat_1);
        runShowLongTextAction(m_pTextStat_1);
    }
    if (!heroes.empty()) {
        // The first pair stands for the whole row, as its heroes share a place; fillList sorts its
        // own copy, so this is still the caller's first. Without a record, the soldier text and
        // icon stay unchanged.
        if (const ClientHeroInfo* first = HeroDataManager::singleton()->getHeroInfoByID(heroes.front().first)) {
            const ClientSoldierInfo* soldier = first->getSoldierInfo();
            setText(m_pTextStat_2, m_soldierFormat, soldier->getNameText());
            setImageTexture(m_pImageIcon, SSString(soldier->iconSmall));
        }
    }
    setText(m_pTextStat_3, m_countFormat, total);
}
