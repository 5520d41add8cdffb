/*
 * Builds the page of a system mail row by row: head, gifts, receive button, text. Mails of type
 * SystemNotice carry their own title and content and use an empty table row; for other types
 * NoticeBody reads the body's JSON, whose type picks the row of the system-mail table. noticeName
 * and noticeText then choose between the table's texts, the mail's own words and fixed fallbacks.
 * The body is read before the first row is appended, so an unreadable one leaves the page as it
 * was.
 */
#include "UI/mail/notice/NoticePage.h"

#include "Engine/widgets/ListView.h"
#include "UI/mail/MailTitleButtons.h"
#include "UI/mail/battle/CMailBattleResourceCellUI.h"
#include "UI/mail/notice/CMailNoticeButtonCell.h"
#include "UI/mail/notice/CMailNoticeGiftListCell.h"
#include "UI/mail/notice/CMailNoticeTitleCell.h"
#include "UI/mail/scout/CMailTxtContentCell.h"
#include "base/Formatting.h"
#include "base/JsonDocument.h"
#include "config/mail/CSystemMailConfig.h"
#include "config/text/TextConfigManager.h"
#include "data/mail/CMail.h"
#include "data/mail/CMailManager.h"

namespace {

/// What a typed system mail's body says: which row of the system-mail table it is, and the raw arguments of its
/// text. False for a body that cannot be read.
struct NoticeBody {
    int type = 0;
    SSString arguments;

    // May have changed type and arguments even when it returns false, so the fields count only
    // after true.
    bool read(const MailInfo& mail)
    {
        const base::JsonDocument document = readMailBody(mail);
        const base::JsonReader body = document.root();
        if (!document.isParsed() || !body.isObject())
            return false;
        type = body.getInt("type");
        arguments = SSString(body.getString("value"));
        // Asked after both reads, so that a value of the wrong type met by either spoils the whole
        // body.
        return !document.hasMismatch();
    }
};

std::string noticeName(const MailInfo& info, const SysMailInfo& row, int contentType)
{
    const TextConfigManager& texts = *TextConfigManager::singleton();
    // The table's title wins, with the mail's own title serving as its raw arguments; if that is
    // empty, the placeholders stay unfilled.
    if (!row.titleTid.empty()) {
        SSString name = texts.getText(row.titleTid);
        if (!info.title.empty()) {
            std::vector<SSString> arguments;
            CSystemMailConfig::getTitleArg(contentType, SSString(info.title), arguments);
            name = fillInOrder(name, arguments);
        }
        return name.AsStdString();
    }
    if (info.type != MailType::SystemNotice)
        return texts.getText("mail_title_47").AsStdString();
    return info.title;
}

TextInfo noticeText(const MailInfo& info, const SysMailInfo& row, int contentType, const SSString& raw)
{
    const TextConfigManager& texts = *TextConfigManager::singleton();
    TextInfo text = texts.getConfig("mail_notice_des");
    if (!row.mainTid.empty()) {
        const TextInfo& entry = texts.getConfig(row.mainTid);
        // An entry with its own colour replaces the whole style; otherwise only its text is taken,
        // and the style stays that of mail_notice_des.
        if (entry.hasColor)
            text = entry;
        text.text = entry.text;
        if (!raw.empty()) {
            std::vector<SSString> arguments;
            CSystemMailConfig::getContentArg(contentType, raw, arguments);
            text.text = fillInOrder(text.text, arguments);
        }
    } else if (info.type == MailType::SystemNotice) {
        text.text = SSString(info.content);
    } else {
        text.text = texts.getText("mail_main_47");
    }
    return text;
}

} // namespace

SSString fillInOrder(const SSString& text, const std::vector<SSString>& arguments)
{
    SSString filled = text;
    int placeholder = 1;
    // Each pass works on the last result: "{1} of {2}" with 3 and 10 becomes "3 of {2}", then "3
    // of 10". No arguments leave the text as it is.
    for (const SSString& argument : arguments)
        filled = SSString::format_helper(&filled, placeholder++, argument);
    return filled;
}

void buildNoticePage(engine::ListView& page, CMail* mail, CMailUI* owner, E_MAIL_SHOW_TYPE show)
{
    if (!mail)
        return;
    const MailInfo& info = mail->getData();
    static const SysMailInfo kNoRow;
    // For SystemNotice this empty row and the unread body stay in place, so the steps below need
    // no path of their own for it.
    const SysMailInfo* row = &kNoRow;
    NoticeBody body;
    if (info.type != MailType::SystemNotice) {
        if (!body.read(info))
            return;
        row = CSystemMailConfig::singleton()->getSysMailInfo(body.type);
    }

    CMailNoticeTitleCell* head = CMailNoticeTitleCell::create();
    head->setFavorite(isMailFlag(info, MailFlagType::Favorite));
    head->setTime(FormateDate(static_cast<int64_t>(static_cast<int32_t>(info.time))));
    head->setName(noticeName(info, *row, body.type));
    head->setMail(mail, owner, show);
    head->refreshUI();
    page.pushBackItem(head);

    // Tests the raw list: attachments that are all unknown still give a gift row and, while
    // uncollected, a button.
    if (!info.accessory.empty()) {
        if (row->accessoryShow != 0) {
            std::vector<MailBattleREsourceData> resources;
            for (const MailAccessory& attachment : info.accessory) {
                if (isKnownAttachment(attachment))
                    resources.push_back({.key = static_cast<int32_t>(attachment.id), .value = attachment.count});
            }
            CMailBattleResourceCellUI* gifts = CMailBattleResourceCellUI::create(std::move(resources));
            gifts->setTitle(TextConfigManager::singleton()->getText("dominion_profit_configure_title").c_str());
            page.pushBackItem(gifts);
        } else {
            page.pushBackItem(CMailNoticeGiftListCell::create(sortNoticeGifts(info.accessory)));
        }
        if (!isMailFlag(info, MailFlagType::AccessoryCollected)) {
            // Keeps the id, type and show type instead of the mail pointer and looks the mail up
            // at the tap; if it is not found then, nothing happens.
            CMailNoticeButtonCell* receive = CMailNoticeButtonCell::create([id = info.id, type = info.type, show] {
                if (CMail* shown = findShownMail(id, type, show))
                    shown->recvAccessory();
            });
            receive->refreshUI(false);
            page.pushBackItem(receive);
        }
    }

    CMailTxtContentCell* text = CMailTxtContentCell::create();
    text->setData(noticeText(info, *row, body.type, body.arguments));
    text->refreshUI();
    page.pushBackItem(text);
}
