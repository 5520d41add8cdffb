/*
 * Fills, and answers touches on, one reusable row of a mail list. updateUI empties the row, then
 * picks the fill for the list it is given; report fills go through reportAt, which remembers the
 * mail and marks its flags before the body is decoded. The remembered mail, group, list and row
 * are what later touches and clicks act on, so a touch depends on the last fill. Ticks and opened
 * mails are passed on to the owning window, while favourites are changed on the mail itself.
 */
#include "UI/mail/cells/CMailMainCell.h"

#include "Engine/widgets/CheckBox.h"
#include "Engine/widgets/ImageView.h"
#include "Engine/widgets/Text.h"
#include "UI/chat/ChatMailUI.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/framework/tips/CSystemTip.h"
#include "UI/mail/CMailUI.h"
#include "UI/mail/cells/MailBodies.h"
#include "base/Formatting.h"
#include "base/JsonDocument.h"
#include "config/mail/CMailConfig.h"
#include "data/mail/CMail.h"
#include "data/mail/CMailGroup.h"
#include "data/mail/ReportRecords.h"

using namespace engine;

namespace {

using List = E_MAIL_LIST_TYPE;

// Registers the cell as the template for mail rows while static objects are initialised; the
// registration is the point, not the value.
const bool kRegistered = registerMailCell<CMailMainCell>(E_TEMPLET_CELL::Mail);

const TextInfo& styleOf(const char* textId)
{
    return TextConfigManager::singleton()->getConfig(textId);
}

/// The name text of a scout report by its key.
const char* scoutName(int key)
{
    // Keys 1 and 2 share a name; for an unknown key the null result makes the caller leave the
    // name line empty.
    switch (key) {
    case 1:
    case 2:
        return "mail_type_21_3";
    case 3:
        return "mail_type_21_4";
    default:
        return nullptr;
    }
}

} // namespace

void CMailMainCell::initUI()
{
    initFromFile(kLayout, nullptr);
}

// Names the concrete class, so a derived cell needs its own override or it would be cloned as a
// plain CMailMainCell.
IBaseUIComponent* CMailMainCell::createCloneInstance() const
{
    auto* clone = new CMailMainCell;
    ReleasePool::add(clone);
    return clone;
}

IBaseMailCell* CMailMainCell::getUI()
{
    return cloneMailCell(*this);
}

void CMailMainCell::bindController(const Finder& find, const BindByName& onClick, const BindByPtr&)
{
    find(m_pImageIcon, "m_pImageIcon");
    find(m_pImageBg_2, "m_pImageBg_2");
    find(m_pImageGift, "m_pImageGift");
    find(m_pPanelRed, "m_pPanelRed");
    find(m_pTextNum, "m_pTextNum");
    find(m_pTextMailname, "m_pTextMailname");
    find(m_pTextTopic, "m_pTextTopic");
    find(m_pTextTime, "m_pTextTime");
    find(m_pCheckBoxCheck, "m_pCheckBoxCheck");
    find(m_pCheckBoxCollection, "m_pCheckBoxCollection");
    onClick("m_pPanelCheckBox", [this] { onClieckSel(); });
    onClick("m_pButtonCollection", [this] { onClieckFavorite(); });
}

// The tick box is reset here and not in clearLines: a refill keeps its state, which setOperate,
// setSelect and the clicks change.
void CMailMainCell::initController()
{
    safeVisible(m_pImageBg_2, false);
    safeVisible(m_pPanelRed, false);
    safeVisible(m_pImageGift, false);
    safeVisible(m_pCheckBoxCheck, false);
    if (m_pCheckBoxCheck)
        m_pCheckBoxCheck->setSelected(false);
}

void CMailMainCell::clearLines()
{
    setString(m_pTextMailname, "");
    setString(m_pTextTopic, "");
    setString(m_pTextTime, "");
    safeVisible(m_pImageBg_2, false);
    safeVisible(m_pPanelRed, false);
    safeVisible(m_pImageGift, false);
    if (m_pCheckBoxCollection)
        m_pCheckBoxCollection->setSelected(false);
    m_title.clear();
    // Dropped before each fill, so that a fill that returns early leaves nothing of the previous
    // mail to touch, tick or mark as favourite.
    m_group = nullptr;
    m_mail = nullptr;
}

void CMailMainCell::updateUI(E_MAIL_LIST_TYPE list, unsigned row)
{
    clearLines();
    switch (list) {
    case List::Main:
        onUpdateMailMain(row);
        break;
    case List::Announcement:
    case List::Notification:
    case List::Unassigned:
        onUpdateSys(list, row);
        break;
    case List::Detect:
        onUpdateDetectReport(row);
        break;
    case List::Battle:
        onUpdateBattleReport(row);
        break;
    case List::MonsterEx:
        onUpdateMonsterExReport(row);
        break;
    default:
        break;
    }
    m_list = list;
    m_row = row;
}

// Only a group row has m_group set, so a row that shows a single mail answers 0.
int CMailMainCell::getCellMailType()
{
    const MailGroupInfo* const row = m_group ? m_group->getConfig() : nullptr;
    return row ? static_cast<int>(row->id) : 0;
}

void CMailMainCell::markFlags(const CMail& mail)
{
    safeVisible(m_pImageBg_2, !mail.isRead());
    safeVisible(m_pPanelRed, !mail.isRead());
    if (m_pCheckBoxCollection)
        m_pCheckBoxCollection->setSelected(mail.isFavorite());
}

void CMailMainCell::setTime(uint64_t time)
{
    setStyledText(m_pTextTime, styleOf("mail_list_time"), FormateDateFromNow(static_cast<int64_t>(time)));
}

// An empty name keeps the picture the row already has.
void CMailMainCell::setIcon(const std::string& icon)
{
    if (!icon.empty())
        setPicture(m_pImageIcon, icon);
}

CMail* CMailMainCell::mailAt(CMailGroup* group, unsigned row)
{
    m_mail = group ? group->getMailByIndex(row) : nullptr;
    return m_mail;
}

// The icon belongs to the group, so it is set even when the row has no mail. Flags are marked
// before the caller decodes the body, and a report that can't be read still shows whether it is
// unread or a favourite.
const CMail* CMailMainCell::reportAt(MailType type, unsigned row, bool withIcon)
{
    CMailGroup* const group = CMailManager::singleton()->getMailGroup(type, m_showType);
    if (!group)
        return nullptr;
    const CMail* const mail = mailAt(group, row);
    if (withIcon && group->getConfig())
        setIcon(group->getConfig()->icon);
    if (mail)
        markFlags(*mail);
    return mail;
}

// Fills a group's row: unread count, icon and name from the group, topic and time from its newest
// mail. Each early return leaves the remaining lines as clearLines emptied them. m_mail stays null
// here, as the row stands for a group.
void CMailMainCell::onUpdateMailMain(unsigned index)
{
    m_group = CMailManager::singleton()->getMailGroupByIndex(index, groupSet());
    if (!m_group)
        return;
    const int unread = m_group->getUnreadCount();
    safeVisible(m_pPanelRed, unread > 0);
    setText(m_pTextNum, "mail_list_mailnum", unread);
    const MailGroupInfo* const row = m_group->getConfig();
    if (!row)
        return;
    setIcon(row->icon);
    setStyledText(m_pTextMailname, styleOf("mail_list_name"), tableText(row->name));
    const CMail* const newest = m_group->getTopData();
    if (!newest)
        return;
    setStyledText(m_pTextTopic, styleOf("mail_list_topic"), getMailTitle(newest->getData()));
    setTime(newest->getData().time);
}

void CMailMainCell::onUpdateSys(E_MAIL_LIST_TYPE list, unsigned row)
{
    const MailType type = CMailUI::mailTypeOfList(list);
    if (type == MailType::None)
        return;
    CMailGroup* const group = CMailManager::singleton()->getMailGroup(type, m_showType);
    if (!group || !group->getConfig())
        return;
    setIcon(group->getConfig()->icon);
    setStyledText(m_pTextMailname, styleOf("mail_list_name"), tableText("mail_notice_title"));
    const CMail* const mail = mailAt(group, row);
    if (!mail)
        return;
    markFlags(*mail);
    setTime(mail->getData().time);
    const MailInfo& info = mail->getData();
    // The gift mark needs both an attachment and the collected flag still unset.
    safeVisible(m_pImageGift, !info.accessory.empty() && !isMailFlag(info, MailFlagType::AccessoryCollected));
    // A system notice carries its title in the mail itself; the other kinds build theirs from the
    // body, so an unparsed body leaves the topic empty.
    if (info.type == MailType::SystemNotice) {
        setStyledText(m_pTextTopic, styleOf("mail_list_topic"), info.title);
    } else if (readMailBody(info).isParsed()) {
        setStyledText(m_pTextTopic, styleOf("mail_list_topic"), getSysReport(info));
    }
}

void CMailMainCell::onUpdateDetectReport(unsigned row)
{
    const CMail* const mail = reportAt(MailType::ScoutReport, row, true);
    if (!mail)
        return;
    const base::JsonDocument document = readMailBody(mail->getData());
    const base::JsonReader body = document.root();
    if (!document.isParsed() || !body.isObject())
        return;
    const int type = body.getInt("type");
    // Type 2 is split by its outcome: a "success" of 0 gives key 3 and so "mail_type_21_4", while
    // any other value, or none at all, keeps key 2 and "mail_type_21_3".
    int key = type;
    if (type == 2) {
        const base::JsonReader success = body.member("success");
        key = success.isNull() || success.asInt() != 0 ? 2 : 3;
    }
    // Asked after the fields are read, so that it covers those reads too. On a mismatch the row
    // keeps its icon and flags but gets no name, topic or time.
    if (document.hasMismatch())
        return;
    if (const char* const name = scoutName(key))
        setStyledText(m_pTextMailname, styleOf("mail_list_name"), tableText(name));
    setStyledText(m_pTextTopic, styleOf("mail_list_topic"), getTitleDetectReport(mail->getData()));
    setTime(mail->getData().time);
}

void CMailMainCell::onUpdateBattleReport(unsigned row)
{
    const CMail* const mail = reportAt(MailType::BattleReport, row, true);
    if (!mail)
        return;
    BattleReport report;
    if (!loadReportBody(mail->getData(), report))
        return;
    bool won = report.victory;
    // For these three types at stage 0, winning means that the dominion was occupied, so that flag
    // replaces the plain victory flag.
    if ((report.type == 5 || report.type == 6 || report.type == 10) && report.dominion_stage == 0)
        won = report.dominon_occupied;
    std::string name;
    if (report.expedition_type != 0) {
        if (report.type == 8)
            name = won ? "guild_mail_revengetitle_win" : "guild_mail_revengetitle_lose";
        else
            name = won ? "guild_mail_revengetitle_atkwin" : "guild_mail_revengetitle_atklose";
    } else {
        // A won battle of type 5, for example, gives "mail_type_22_5_1", and a lost one
        // "mail_type_22_5_2".
        name = "mail_type_22_" + std::to_string(report.type) + (won ? "_1" : "_2");
    }
    // A kind of battle that has no name of its own leaves the line empty.
    if (const TextInfo* const named = TextConfigManager::singleton()->tryGetConfig(name)) {
        // A copy, because styleOf refers to the shared config entry and the colour is changed
        // here. The style comes from the list, the colour from the outcome and just the text from
        // the battle's own entry.
        TextInfo style = styleOf("mail_list_name");
        style.color = styleOf(won ? "mail_list_color_win" : "mail_list_color_lose").color;
        setStyledText(m_pTextMailname, style, named->text);
    }
    setStyledText(m_pTextTopic, styleOf("mail_list_topic"), battleTitle(report));
    setTime(mail->getData().time);
}

// Takes no icon from the group, and sets the time before decoding, so an unreadable report still
// shows when it came.
void CMailMainCell::onUpdateMonsterExReport(unsigned row)
{
    const CMail* const mail = reportAt(MailType::MonsterReport, row, false);
    if (!mail)
        return;
    setTime(mail->getData().time);
    MonsterExBattleReport report;
    if (!loadReportBody(mail->getData(), report))
        return;
    setStyledText(m_pTextMailname, styleOf("mail_list_name"),
                  tableText(report.bWin ? "mail_type_32_1" : "mail_type_32_2"));
    setStyledText(m_pTextTopic, styleOf("mail_list_topic"), getMonsterExReport(mail->getData()));
}

void CMailMainCell::onTouch()
{
    // The row may be filled again by what the touch opens, so it holds on to what it shows.
    CMail* const mail = m_mail;
    switch (m_list) {
    case List::Main:
        onTouchMailMain();
        break;
    case List::Announcement:
    case List::Notification:
    case List::Unassigned:
    case List::Detect:
    case List::Battle:
    case List::MonsterEx:
        // The owner is given the list value one above the row's own, so this relies on the order
        // of E_MAIL_LIST_TYPE.
        if (mail && m_owner)
            m_owner->onCallBack(static_cast<List>(static_cast<int>(m_list) + 1), mail);
        break;
    default:
        break;
    }
    // A group row has no mail, so touching one marks nothing as read.
    if (mail)
        mail->readMail(true);
}

// A row without a group is either a fixed mailbox row, 0 for favourites and 1 for chat, or a row
// whose fill found no group, which does nothing. m_row must therefore count the two fixed rows.
void CMailMainCell::onTouchMailMain()
{
    if (!m_group) {
        if (m_showType != E_MAIL_SHOW_TYPE::Mailbox)
            return;
        if (m_row == 1)
            ChatMailUI::showUI(false);
        else if (m_row == 0 && m_owner)
            m_owner->onBtnFavorite();
        return;
    }
    const MailGroupInfo* const row = m_group->getConfig();
    if (row && m_owner)
        m_owner->onCallBack(CMailUI::listOfMailType(row->id), nullptr);
}

void CMailMainCell::setOperate(bool operate)
{
    IBaseMailCell::setOperate(operate);
    safeVisible(m_pCheckBoxCheck, operate);
}

// A favourite can't be ticked: its row leaves operate mode and ignores `selected`. Any other row
// enters operate mode first, even when it is being unticked, so that the box is visible.
void CMailMainCell::setSelect(bool selected)
{
    if (m_mail && m_mail->isFavorite()) {
        if (isOperate())
            setOperate(false);
        return;
    }
    if (!isOperate())
        setOperate(true);
    if (m_pCheckBoxCheck)
        m_pCheckBoxCheck->setSelected(selected);
}

// The box is flipped here in code, then the owner is told the new state. Rows from kSelectableRows
// on don't react.
void CMailMainCell::onClieckSel()
{
    if (!m_pCheckBoxCheck || !m_mail || m_row >= CMailUI::kSelectableRows)
        return;
    const bool selected = !m_pCheckBoxCheck->isSelected();
    m_pCheckBoxCheck->setSelected(selected);
    if (m_owner)
        m_owner->onSelect(m_row, selected);
}

void CMailMainCell::onClieckFavorite()
{
    CMail* const mail = m_mail;
    if (!mail)
        return;
    // Row and owner are copied before the mail is changed, so the owner hears about the row that
    // was clicked even if the change refills this cell.
    const unsigned row = m_row;
    CMailUI* const owner = m_owner;
    if (m_pCheckBoxCollection && m_pCheckBoxCollection->isSelected()) {
        mail->cancelFavoriteMail();
        m_pCheckBoxCollection->setSelected(false);
        safeVisible(m_pCheckBoxCheck, true);
        if (owner)
            owner->onSelect(row, false);
        return;
    }
    // The favourites hold a fixed number of mails.
    if (CMailManager::singleton()->isFavoriteMailFull()) {
        CSystemTip::showTid("mail_msg_Favoris_full");
        return;
    }
    mail->favoriteMail();
    if (m_pCheckBoxCollection)
        m_pCheckBoxCollection->setSelected(true);
    // A favourite can't stay ticked, so an existing tick is removed and the owner told before the
    // box is hidden.
    const bool wasTicked = m_pCheckBoxCheck && m_pCheckBoxCheck->isSelected();
    if (wasTicked) {
        m_pCheckBoxCheck->setSelected(false);
        if (owner)
            owner->onSelect(row, false);
    }
    safeVisible(m_pCheckBoxCheck, false);
}
