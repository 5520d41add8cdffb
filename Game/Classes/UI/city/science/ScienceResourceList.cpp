/*
 * Shows one resource that a research needs beside what the player holds. initData sets the row up,
 * and after that each change of the same player attribute refreshes it. Each refresh also tells
 * the open research dialog, so that it can react to the new holding.
 */
#include "UI/city/science/ScienceResourceList.h"

#include "Engine/widgets/Button.h"
#include "Engine/widgets/ImageView.h"
#include "Engine/widgets/Text.h"
#include "UI/city/science/ScienceTreeSkill_Second.h"
#include "UI/framework/PriceColour.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/shop/resource/CBuyResourceUI.h"
#include "base/Formatting.h"
#include "config/settings/CClientGlobalConfig.h"
#include "data/player/CUserManager.h"
#include "data/player/PlayerUser.h"

ScienceResourceList* ScienceResourceList::createCell()
{
    auto* row = createFromFile<ScienceResourceList>("ui/science_list.csb");
    // Registered before initData has run, so until then the row answers to its default attribute,
    // Gold, with a needed amount of 0.
    CUserManager::singleton()->RegListener(row);
    return row;
}

void ScienceResourceList::bindController(const Finder& find, const BindByName& onClick, const BindByPtr&)
{
    onClick("m_pBtnScience_add", [this] { onClickAddResource(); });
    find(m_pBtnScience_add, "m_pBtnScience_add");
    find(m_pTextScience_need_num, "m_pTextScience_need_num");
    find(m_pTextScience_have_num, "m_pTextScience_have_num");
    find(m_pimgScience_resource, "m_pimgScience_resource");
}

void ScienceResourceList::initData(AttributeNumber attribute, int64_t amount, int researchId)
{
    m_attribute = attribute;
    m_amount = amount;
    m_researchId = researchId;
    // Without an icon entry for the attribute, the picture from the layout stays.
    if (const UICommonIcon* icon = CClientGlobalConfig::singleton()->getUICommonIcon(static_cast<int>(attribute)))
        setImageTexture(m_pimgScience_resource, icon->Image);
    // Shown for every resource: a row without its amount would ask for an unknown quantity.
    fillText(m_pTextScience_need_num, FormatThousandsSeparator(amount));
    refreshResourceInfo();
}

void ScienceResourceList::refreshResourceInfo()
{
    // Without this label the method stops here, so the buy button is not updated and the dialog is
    // not told either.
    if (!m_pTextScience_have_num)
        return;
    const int64_t held = GetMainPlayer()->getValue(m_attribute);
    // Holding exactly the needed amount is enough: with 500 needed, 499 shows the buy button and
    // 500 hides it.
    const bool short_ = held < m_amount;
    showPriceText(m_pTextScience_have_num, m_attribute, m_amount, "check_main_have_value", "check_main_have_value_red",
                  PriceShown::GroupedHolding);
    safeVisible(m_pBtnScience_add, short_);
    // The dialog may not be open, so the pointer is tested. The research id is passed along so
    // that the dialog knows which research the row belongs to.
    if (ScienceTreeSkill_Second* dialog = ScienceTreeSkill_Second::_getDialog())
        dialog->onResourceChanged(m_researchId);
}

void ScienceResourceList::onMainPlayerAttrChange(AttributeNumber attribute)
{
    // The listener hears about other attributes too; those do not concern this row.
    if (attribute == m_attribute)
        refreshResourceInfo();
}

void ScienceResourceList::onClickAddResource()
{
    // Nothing is refreshed here: a purchase shows up in the row through the attribute change that
    // it causes.
    CBuyResourceUI::showUI(false, {m_attribute});
}
