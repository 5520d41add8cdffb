/*
 * Fills the attribute dialog in one pass as it opens. The attribute and the tapped node are stored
 * first, the controls are bound and their layout texts kept as formats, and showInfo then uses all
 * of these to set the icon, the texts and the panel's height on screen.
 */
#include "UI/common/item/CItemViewAttributeUI.h"

#include "Engine/widgets/Text.h"
#include "UI/common/SavedText.h"
#include "UI/common/item/IbaseBagList.h"
#include "UI/common/item/TipPlacement.h"
#include "UI/framework/WidgetUtils.h"
#include "config/settings/CClientGlobalConfig.h"

void CItemViewAttributeUI::handleCustomData(const ShowData& data)
{
    m_attribute = data.attribute;
    m_anchor = data.anchor;
}

void CItemViewAttributeUI::bindController(const Finder& find, const BindByName&, const BindByPtr&)
{
    find(m_pLayerBaglist, "m_pLayerBaglist");
    m_nameFormat = findSavedText(find, m_pTextItemname, "m_pTextItemname");
    m_infoFormat = findSavedText(find, m_pTextIteminfo, "m_pTextIteminfo");
    find(m_pPanel, "Image_1");
}

void CItemViewAttributeUI::showInfo()
{
    const UICommonIcon* row = CClientGlobalConfig::singleton()->getUICommonIcon(m_attribute);
    if (!row)
        return;
    if (m_pLayerBaglist) {
        // The factory goes by id range and gives null for id 62, hence the check. The icon arrives
        // with a count of 0, so no amount is shown here.
        if (IbaseBagList* icon = createBagIcon(m_attribute))
            m_pLayerBaglist->addChild(icon);
    }
    const TextConfigManager& texts = *TextConfigManager::singleton();
    setText(m_pTextItemname, m_nameFormat, texts.getText(row->tid));
    if (m_pTextIteminfo) {
        setText(m_pTextIteminfo, m_infoFormat, texts.getText(row->descripe));
        runShowLongTextAction(m_pTextIteminfo);
    }
    TappedSpan tapped;
    // When the anchor cannot be measured, the panel stays where the layout put it.
    if (m_pPanel && TappedSpan::measure(m_anchor, tapped))
        m_pPanel->setPositionY(attributeTipPanelY(tapped, m_pPanel->getContentSize().height));
    m_anchor = nullptr;
}
