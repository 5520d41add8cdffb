/*
 * Fills one resource line with its icon and two amounts, each put together in three steps:
 * getFormatValue writes the number, the precision's template wraps it, and the layout's own text
 * takes the result. The resource type serves both as icon id and as attribute for the number
 * format.
 */
#include "UI/mail/scout/CMailSpyResourceItem.h"

#include "Engine/widgets/ImageView.h"
#include "Engine/widgets/Text.h"
#include "UI/common/item/CItemViewAttributeUI.h"
#include "UI/framework/WidgetUtils.h"
#include "config/settings/CClientGlobalConfig.h"
#include "config/text/AttributeFormatting.h"

CMailSpyResourceItem* CMailSpyResourceItem::create(const MailSpyREsourceData& item, E_SPY_SHOW_NUM mode)
{
    auto* line = createFromFile<CMailSpyResourceItem>(SC_UI_FILE_PATH);
    line->initUI(item, mode);
    return line;
}

void CMailSpyResourceItem::bindController(const Finder& find, const BindByName&, const BindByPtr&)
{
    find(m_pTextStockone, "m_pTextStockone");
    find(m_pTextWildone, "m_pTextWildone");
    find(m_pImage, "Image_1");
    // The ids are taken at binding, before initUI writes the amounts into these widgets and needs
    // the ids as templates.
    m_stockTextId = ownTextId(m_pTextStockone).AsStdString();
    m_wildTextId = ownTextId(m_pTextWildone).AsStdString();
}

void CMailSpyResourceItem::initUI(const MailSpyREsourceData& item, E_SPY_SHOW_NUM mode)
{
    const UICommonIcon* icon = CClientGlobalConfig::singleton()->getUICommonIcon(item.type);
    if (icon && m_pImage) {
        setImageTexture(m_pImage, SSString(icon->Icon));
        // The type is copied, as item may be gone at the tap; m_pImage is reached through this, so
        // the row must live as long as the callback.
        BindByPtr()(m_pImage, [this, type = item.type] {
            CItemViewAttributeUI::showUI(false, {.attribute = type, .anchor = m_pImage});
        });
    }
    const TextConfigManager& texts = *TextConfigManager::singleton();
    // In exact mode the bare {1} passes the formatted number through unchanged; the other modes
    // wrap it in mail_spy_num.
    const SSString number = mode == SPY_NUM_EXACT ? SSString("{1}") : texts.getText("mail_spy_num");
    const auto attribute = static_cast<AttributeNumber>(item.type);
    const SSString stock = SSStringForUI(number).format(getFormatValue(attribute, item.collected_count));
    const SSString wild = SSStringForUI(number).format(getFormatValue(attribute, item.uncollected_count));
    if (m_pTextStockone)
        texts.getAndSetToUI(m_stockTextId, m_pTextStockone, stock);
    if (m_pTextWildone)
        texts.getAndSetToUI(m_wildTextId, m_pTextWildone, wild);
}
