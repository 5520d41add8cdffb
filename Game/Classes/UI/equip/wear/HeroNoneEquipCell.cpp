/*
 * Shows the default icon of a slot's type and runs the owner's wear action on a button press;
 * initData can be repeated on one cell, as it replaces both icon and action.
 */
#include "UI/equip/wear/HeroNoneEquipCell.h"

#include "Engine/widgets/Text.h"
#include "UI/common/equip/HeroEquipIcon.h"
#include "UI/equip/forge/NewEquipGet.h"
#include "UI/framework/WidgetUtils.h"

HeroNoneEquipCell* HeroNoneEquipCell::createCell()
{
    return createFromFile<HeroNoneEquipCell>(SC_UI_FILE_PATH);
}

void HeroNoneEquipCell::bindController(const Finder& find, const BindByName& onClick, const BindByPtr&)
{
    for (const char* label : {"m_pTextEquipment_name", "m_pTextWear"})
        fillText(find.get<engine::Text>(label));
    find(m_pNodePrompt, "m_pNodePrompt");
    onClick("m_pBtnWear", [this] { onClickWear(); });
}

void HeroNoneEquipCell::initData(EquipType type, std::function<void()> wear)
{
    m_wear = std::move(wear);
    if (!m_pNodePrompt)
        return;
    m_pNodePrompt->removeAllChildren();
    HeroEquipIcon* const icon = HeroEquipIcon::createCell();
    icon->setDefaltIcon(type);
    icon->setClickedFun([](int) {});
    addFitted(m_pNodePrompt, icon);
}

void HeroNoneEquipCell::onClickWear()
{
    // The local copy stays alive even if the action ends up replacing m_wear. An open NewEquipGet
    // dialog is closed afterwards, with or without an action.
    if (const std::function<void()> wear = m_wear)
        wear();
    if (NewEquipGet* const open = NewEquipGet::_getDialog())
        open->_doClose(false);
}
