/*
 * Shows one trap record as a row: create loads the layout, then init looks the trap's id up in the
 * trap table for picture and name and takes the count from the record.
 */
#include "UI/mail/scout/CMailTrapItem.h"

#include "Engine/widgets/ImageView.h"
#include "Engine/widgets/Text.h"
#include "UI/framework/WidgetUtils.h"
#include "config/city/CTrapConfigManager.h"

CMailTrapItem* CMailTrapItem::create(const MailTrapData& trap)
{
    auto* item = createFromFile<CMailTrapItem>(SC_UI_FILE_PATH);
    item->init(trap);
    return item;
}

void CMailTrapItem::bindController(const Finder& find, const BindByName&, const BindByPtr&)
{
    find(m_pImageHeroicon, "m_pImageHeroicon");
    find(m_pTextHerolv, "m_pTextHerolv");
    find(m_pTextHeronum, "m_pTextHeronum");
}

void CMailTrapItem::init(const MailTrapData& trap)
{
    const TrapConfig* row = CTrapConfigManager::singleton()->getTrap(trap.id);
    // An id that the table lacks leaves all three widgets as the layout made them, the count
    // included.
    if (!row)
        return;
    setImageTexture(m_pImageHeroicon, SSString(row->pitfall_icon));
    TextConfigManager::singleton()->putSecondTidStringIntoFirstTid("mail_spy_trap_name", row->pitfall_name,
                                                                   m_pTextHerolv);
    setText(m_pTextHeronum, "mail_spy_trap_num", trap.count);
}
