/*
 * Fills one gift row for a resource: the common icon found by the resource's id gives both the
 * picture and the text id of the name, while the count comes from the mail.
 */
#include "UI/mail/notice/CMailNoticeResource.h"

#include "Engine/widgets/ImageView.h"
#include "Engine/widgets/Text.h"
#include "UI/framework/WidgetUtils.h"
#include "config/settings/CClientGlobalConfig.h"

CMailNoticeResource* CMailNoticeResource::create(const MailNoticeResourceData& resource)
{
    auto* line = createFromFile<CMailNoticeResource>(SC_UI_FILE_PATH);
    line->refreshUI(resource);
    return line;
}

void CMailNoticeResource::bindController(const Finder& find, const BindByName&, const BindByPtr&)
{
    find(m_pImage, "Image_3");
    find(m_pTextItemname, "m_pTextItemname");
    find(m_pTextItemnum, "m_pTextItemnum");
}

void CMailNoticeResource::refreshUI(const MailNoticeResourceData& resource)
{
    const UICommonIcon* icon = CClientGlobalConfig::singleton()->getUICommonIcon(resource.id);
    // Without an icon entry there is no name either, so the row keeps what the layout holds.
    if (!icon)
        return;
    setImageTexture(m_pImage, SSString(icon->Icon));
    TextConfigManager::singleton()->putSecondTidStringIntoFirstTid("mail_notice_item", icon->tid, m_pTextItemname);
    setText(m_pTextItemnum, "mail_notice_itemnum", resource.count);
}
