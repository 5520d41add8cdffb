#include "UI/march/HeroQueueEditCell.h"

#include "Engine/widgets/ImageView.h"
#include "Engine/widgets/Text.h"
#include "UI/common/SavedText.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/march/HeroQueueEditUI.h"
#include "UI/march/HeroQueueInfoCell.h"
#include "config/settings/CClientGlobalConfig.h"
#include "data/hero/HeroDataManager.h"
#include "data/march/HeroQueueDataManager.h"

#include <string>

void HeroQueueEditCell::bindController(const Finder& find, const BindByName& onClick, const BindByPtr&)
{
    fillText(find.get<engine::Text>("m_pTextEdit"));
    fillText(find.get<engine::Text>("m_pTextDel"));
    for (int slot = 0; slot < SC_HERO_IN_QUEUE_MAX_COUNT; ++slot)
        find(m_slots[slot].panel, "m_pPanelHero_icon_" + std::to_string(slot + 1));
    find(m_pImageLvicon, "m_pImageLvicon");
    m_powerTextId = findSavedText(find, m_pTextPower, "m_pTextPower");
    m_numberTextId = findSavedText(find, m_pTextPreelection_num, "m_pTextPreelection_num");
    onClick("m_pButtonEdit", [this] { onEditButtonClicked(); });
    onClick("m_pButtonDel", [this] { onDelButtonClicked(); });
}

void HeroQueueEditCell::setQueueID(int index)
{
    m_queueIndex = index;
    const HeroQueueDataManager::HeroIds* const queue =
        HeroQueueDataManager::singleton()->getPresetQueueInfoByIndex(index);
    if (!queue)
        return;
    HeroDataManager* const heroes = HeroDataManager::singleton();
    int64_t power = 0;
    size_t next = 0;
    for (HeroSlot& slot : m_slots) {
        if (!slot.panel || next >= queue->size()) {
            safeVisible(slot.panel, false);
            continue;
        }
        const int heroId = (*queue)[next++];
        if (!slot.cell) {
            HeroQueueInfoCell* const cell = HeroQueueInfoCell::create();
            cell->setAnchorPoint({0.5f, 0.5f});
            cell->setPosition((slot.panel->getContentSize() / 2).toVec2());
            slot.panel->addChild(cell);
            slot.cell = cell;
        }
        slot.cell->setHeroID(heroId);
        slot.cell->setSelected(false);
        safeVisible(slot.panel, true);
        if (const ClientHeroInfo* const hero = heroes->getHeroInfoByID(heroId); hero && hero->isOwned)
            power += hero->power + hero->getSoldierPower();
    }
    setImageTexture(m_pImageLvicon, CClientGlobalConfig::singleton()->getQueueIconPath(index));
    setText(m_pTextPreelection_num, m_numberTextId, index + 1);
    setText(m_pTextPower, m_powerTextId, power);
}

void HeroQueueEditCell::onEditButtonClicked()
{
    HeroQueueEditUI::showUI(false, {.queueIndex = m_queueIndex});
}

void HeroQueueEditCell::onDelButtonClicked()
{
    HeroQueueDataManager::singleton()->removePresetQueueInfoByIndex(m_queueIndex);
}
