/*
 * Turns a mail's attachments into a list of gift lines. sortNoticeGifts() parts them into
 * resources, items and heroes; create() loads the layout, puts a line into the list for each and
 * lets the cell grow to fit.
 */
#include "UI/mail/notice/CMailNoticeGiftListCell.h"

#include "Engine/widgets/ListView.h"
#include "Engine/widgets/Text.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/mail/ReportRowSizing.h"
#include "UI/mail/notice/CMailNoticeHero.h"
#include "UI/mail/notice/CMailNoticeItem.h"
#include "UI/mail/notice/CMailNoticeResource.h"
#include "data/mail/CMailManager.h"
#include "net/messages/MailInfo.h"

#include <cmath>

MailNoticeGiftData sortNoticeGifts(const std::vector<MailAccessory>& attachments)
{
    MailNoticeGiftData gifts;
    // An attachment whose id the tables do not know would be a blank line: it is left out, so that a mail of
    // made-up ids costs no line at all.
    for (const MailAccessory& attachment : attachments) {
        if (!isKnownAttachment(attachment))
            continue;
        const auto id = static_cast<int32_t>(attachment.id);
        const auto count = static_cast<int32_t>(attachment.count);
        // Any known kind that is neither item nor hero counts as a resource. Within each group the
        // order of the mail is kept.
        if (attachment.kind == MailAccessory::kItem)
            gifts.items.push_back({.id = id, .count = count});
        else if (attachment.kind == MailAccessory::kHero)
            gifts.heroes.push_back({.id = id, .star = 1, .level = 1, .count = count});
        else
            gifts.resources.push_back({.id = id, .count = count});
    }
    return gifts;
}

CMailNoticeGiftListCell* CMailNoticeGiftListCell::create(const MailNoticeGiftData& gifts)
{
    auto* cell = createFromFile<CMailNoticeGiftListCell>(SC_UI_FILE_PATH);
    // Only after the layout is loaded, since init() does nothing without the list.
    cell->init(gifts);
    return cell;
}

void CMailNoticeGiftListCell::bindController(const Finder& find, const BindByName&, const BindByPtr&)
{
    // The loader has put the text of its id into the title, "Text_1".
    find(m_pListViewNotice, "m_pListViewNotice");
}

void CMailNoticeGiftListCell::init(const MailNoticeGiftData& gifts)
{
    if (!m_pListViewNotice)
        return;
    // One counter runs through all three loops, so the groups follow one another: with two
    // resources, one item and one hero the lines stand at 0 and 1, 2, and 3.
    int position = 0;
    for (const MailNoticeResourceData& resource : gifts.resources)
        m_pListViewNotice->insertItem(CMailNoticeResource::create(resource), position++);
    for (const MailNoticeItemData& item : gifts.items)
        m_pListViewNotice->insertItem(CMailNoticeItem::create(item), position++);
    for (const MailNoticeHeroData& hero : gifts.heroes)
        m_pListViewNotice->insertItem(CMailNoticeHero::create(hero), position++);
    // Last, because the fitting goes by the items already in the list.
    reSizeCell();
}

void CMailNoticeGiftListCell::reSizeCell()
{
    // The fraction is cut off, so 36.8 becomes 36 and the row changes by whole units.
    if (m_pListViewNotice)
        growRow(*this, getRootNode(), std::trunc(fitListToItems(m_pListViewNotice)));
}
