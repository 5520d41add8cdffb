/*
 * Drives the head row of a notice: the setters only store values, and refreshUI copies them into
 * the widgets. create draws the row once with the defaults, so a caller that sets name, time,
 * favourite or mail must call refreshUI afterwards. Taps go through bindTaps to the onClick
 * methods, which act on m_mail and leave paging and going back to m_owner.
 */
#include "UI/mail/notice/CMailNoticeTitleCell.h"

#include "Engine/widgets/CheckBox.h"
#include "Engine/widgets/ImageView.h"
#include "Engine/widgets/Text.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/mail/CMailUI.h"
#include "UI/mail/MailTitleButtons.h"
#include "data/mail/CMail.h"

CMailNoticeTitleCell* CMailNoticeTitleCell::create()
{
    auto* cell = createFromFile<CMailNoticeTitleCell>(SC_UI_FILE_PATH);
    cell->refreshUI();
    return cell;
}

void CMailNoticeTitleCell::bindController(const Finder& find, const BindByName& onClick, const BindByPtr&)
{
    find(m_pTextNoticename, "m_pTextNoticename");
    find(m_pTextTime, "m_pTextTime");
    find(m_pButtonUp, "m_pButtonUp");
    find(m_pButtonDown, "m_pButtonDown");
    find(m_pImgUp, "m_pImgUp");
    find(m_pImgDown, "m_pImgDown");
    find(m_pCheckBoxCollection, "m_pCheckBoxCollection");
    find(m_pButtonDel, "m_pButtonDel");
    find(m_pButtonCollection, "m_pButtonCollection");
    // Ties button names to handlers; a new button needs a line here as well as its onClick method.
    static constexpr Tap<CMailNoticeTitleCell> kTaps[] = {
        {"m_pButtonDel", &CMailNoticeTitleCell::onClickDelete},
        {"m_pButtonCollection", &CMailNoticeTitleCell::onClickCollection},
        {"m_pButtonUp", &CMailNoticeTitleCell::onClickUp},
        {"m_pButtonDown", &CMailNoticeTitleCell::onClickDown},
    };
    bindTaps(onClick, this, kTaps);
}

void CMailNoticeTitleCell::setMail(CMail* mail, CMailUI* owner, E_MAIL_SHOW_TYPE show)
{
    m_mail = mail;
    m_owner = owner;
    m_showType = show;
}

void CMailNoticeTitleCell::refreshUI()
{
    if (m_pCheckBoxCollection)
        m_pCheckBoxCollection->setSelected(m_favorite);
    refreshPage();
    // A mail opened from outside the mailbox is a copy that the mailbox does not hold: deleting it or marking it
    // would act on that copy, so the head offers neither, as the other report heads do.
    const bool ownMail = m_showType != E_MAIL_SHOW_TYPE::Other;
    safeVisible(m_pButtonDel, ownMail);
    safeVisible(m_pButtonCollection, ownMail);
    setText(m_pTextTime, "mail_notice_time", m_time);
    setText(m_pTextNoticename, "mail_notice_name", m_name);
}

void CMailNoticeTitleCell::refreshPage()
{
    // The helper is built afresh from the four paging widgets at each call, so the cell keeps no
    // paging state of its own.
    MailPagingButtons{m_pButtonUp, m_pButtonDown, m_pImgUp, m_pImgDown}.refresh(m_mail, m_showType);
}

void CMailNoticeTitleCell::onClickDelete()
{
    // The order of the tests matters: the mail is deleted first, and the owner goes back only when
    // deleteMail returns true. Without an owner the mail is still deleted.
    if (m_mail && m_mail->deleteMail() && m_owner)
        m_owner->onBtnBack();
}

void CMailNoticeTitleCell::onClickCollection()
{
    toggleMailFavorite(m_mail, m_pCheckBoxCollection, m_showType, {m_pButtonUp, m_pButtonDown, m_pImgUp, m_pImgDown});
}

void CMailNoticeTitleCell::onClickUp()
{
    // Choosing the neighbour is left to the owner; without one the tap does nothing.
    if (m_owner)
        m_owner->preMail(m_mail);
}

void CMailNoticeTitleCell::onClickDown()
{
    if (m_owner)
        m_owner->nextMail(m_mail);
}
