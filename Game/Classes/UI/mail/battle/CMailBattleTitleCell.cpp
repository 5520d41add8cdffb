/*
 * Shows the head of a battle report: outcome, heading, time, description and the buttons that act
 * on the mail. The owner supplies the mail and page, and refreshUI then writes the stored data
 * into the widgets and lays the cell out. Button handlers don't rely on the stored mail pointer:
 * each looks the mail up again through shownMail, so a mail that has gone in the meantime comes
 * back as null.
 */
#include "UI/mail/battle/CMailBattleTitleCell.h"

#include "Engine/layout/LayoutPass.h"
#include "Engine/widgets/Button.h"
#include "Engine/widgets/CheckBox.h"
#include "Engine/widgets/ImageView.h"
#include "Engine/widgets/Text.h"
#include "UI/dominion/DominionInfomationShareUI.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/mail/CMailUI.h"
#include "UI/mail/MailTitleButtons.h"
#include "config/text/TextConfigManager.h"
#include "data/mail/CMail.h"

namespace {

const TextInfo& entryOf(const SSString& id)
{
    return TextConfigManager::singleton()->getConfig(id.view());
}

} // namespace

CMailBattleTitleCell* CMailBattleTitleCell::create()
{
    return createFromFile<CMailBattleTitleCell>("ui/mail_battlefield_1.csb");
}

void CMailBattleTitleCell::bindController(const Finder& find, const BindByName& onClick, const BindByPtr&)
{
    find(m_pTextSpyname, "m_pTextSpyname");
    find(m_pTextTime, "m_pTextTime");
    find(m_pTextFighting, "m_pTextFighting");
    find(m_pCheckBoxCollection, "m_pCheckBoxCollection");
    find(m_pButtonDel, "m_pButtonDel");
    find(m_pButtonShare, "m_pButtonShare");
    find(m_pButtonCollection, "m_pButtonCollection");
    find(m_pButtonUp, "m_pButtonUp");
    find(m_pButtonDown, "m_pButtonDown");
    find(m_pImgUp, "m_pImgUp");
    find(m_pImgDown, "m_pImgDown");
    // Built from the pointers just found, so the four lookups have to come before it.
    m_paging = {m_pButtonUp, m_pButtonDown, m_pImgUp, m_pImgDown};
    find(m_pTextDes, "m_pTextDes");
    find(m_pImage_Win, "m_pImage_Win");
    find(m_pImage_lose, "m_pImage_lose");
    find(m_pImagePic, "m_pImagePic");
    find(m_pImageLose, "m_pImageLose");
    find(m_pPanel1, "Panel_1");
    find(m_pTextBuff, "m_pTextBuff");
    // The layout's text ids are noted here because refreshUI replaces the texts; afterwards
    // m_fightingStyle and m_buffText supply the style and the wording.
    m_fightingStyle = ownTextId(m_pTextFighting);
    m_buffText = ownTextId(m_pTextBuff);
    onClick("m_pButtonDel", [this] { onClickDelete(); });
    onClick("m_pButtonShare", [this] { onClickShare(); });
    onClick("m_pButtonCollection", [this] { onClickCollection(); });
    onClick("m_pButtonUp", [this] { onClickUp(); });
    onClick("m_pButtonDown", [this] { onClickDown(); });
}

void CMailBattleTitleCell::setMail(CMail* mail, CMailUI* owner)
{
    m_mail = mail;
    m_owner = owner;
    // The id and type are copied out so that the mail can be found later without going through the
    // pointer. A null mail resets them to 0 and None.
    m_mailId = mail != nullptr ? mail->getData().id : 0;
    m_mailType = mail != nullptr ? mail->getData().type : MailType::None;
}

void CMailBattleTitleCell::setExpedition(bool expedition, uint16_t revengeValue)
{
    m_expedition = expedition;
    m_revengeValue = revengeValue;
}

CMail* CMailBattleTitleCell::shownMail() const
{
    // The pointer is only tested, never followed: it tells whether a mail was set, and the lookup
    // by id, type and show type gives the current object.
    return m_mail != nullptr ? findShownMail(m_mailId, m_mailType, m_showType) : nullptr;
}

void CMailBattleTitleCell::refreshUI()
{
    // In the Other view the buttons for changing, sharing and paging are hidden, so neither the
    // favourite state nor the paging is refreshed.
    if (m_showType == E_MAIL_SHOW_TYPE::Other) {
        for (engine::Node* button :
             {static_cast<engine::Node*>(m_pButtonCollection), static_cast<engine::Node*>(m_pButtonDel),
              static_cast<engine::Node*>(m_pButtonShare), static_cast<engine::Node*>(m_pButtonUp),
              static_cast<engine::Node*>(m_pButtonDown)})
            safeVisible(button, false);
    } else {
        if (m_pCheckBoxCollection)
            m_pCheckBoxCollection->setSelected(m_data.favorite != 0);
        refreshPage();
    }
    safeVisible(m_pPanel1, m_expedition);
    if (m_expedition)
        setText(m_pTextBuff, m_buffText, m_revengeValue);
    setText(m_pTextTime, "mail_battlefield_time", m_data.time);

    engine::Node* const root = getRootNode();
    if (m_data.desc.empty()) {
        safeVisible(m_pTextDes, false);
    } else if (m_pTextDes) {
        safeVisible(m_pTextDes, true);
        // The width is fixed and the height left at 0, so that the text can wrap and take the
        // lines it needs. The rendered size is therefore read only after the text is set.
        m_pTextDes->setTextAreaSize({m_pTextDes->getContentSize().width, 0});
        setStyledText(m_pTextDes, entryOf("domain_report_text"), SSString(m_data.desc));
        const engine::Size rendered = m_pTextDes->getRenderedSize();
        m_pTextDes->setContentSize(rendered);
        if (root) {
            root->setContentSize({root->getContentSize().width, root->getContentSize().height + rendered.height});
            setContentSize(root->getContentSize());
        }
    }
    // Each outcome has two pictures; all four are set, so the cell shows one pair whatever it
    // showed before.
    const bool won = m_data.win != 0;
    safeVisible(m_pImage_Win, won);
    safeVisible(m_pImagePic, won);
    safeVisible(m_pImage_lose, !won);
    safeVisible(m_pImageLose, !won);
    setText(m_pTextSpyname, "mail_battlefield_name", m_data.name);
    if (m_pTextFighting)
        setStyledText(m_pTextFighting, entryOf(m_fightingStyle), m_data.title.text);
    // Comes last, when the texts, the visibility and the root's height are settled, so that the
    // children are placed by the final size.
    engine::layOut(root);
}

void CMailBattleTitleCell::refreshPage()
{
    // A mail that can't be found is passed on as null.
    m_paging.refresh(shownMail(), m_showType);
}

void CMailBattleTitleCell::onClickDelete()
{
    CMail* const mail = shownMail();
    // The owner goes back only after the deletion succeeded; if it is refused, the page stays
    // open.
    if (mail != nullptr && mail->deleteMail() && m_owner != nullptr)
        m_owner->onBtnBack();
}

void CMailBattleTitleCell::onClickShare()
{
    if (shownMail() == nullptr)
        return;
    // The pop-up answers later, when this page may be gone: the mail is found again by its id.
    DominionInfomationShareUI::showUI(
        false, {.kind = 1,
                .mode = 0,
                .write =
                    [id = m_mailId, type = m_mailType, show = m_showType](MyEnumShareType target, std::string& text) {
                        if (const CMail* const mail = findShownMail(id, type, show))
                            mail->recallShare(target, text);
                    },
                .x = 0,
                .y = 0});
}

void CMailBattleTitleCell::onClickCollection()
{
    // Looked up once, so that the toggle and the state read back afterwards concern the same mail.
    CMail* const mail = shownMail();
    toggleMailFavorite(mail, m_pCheckBoxCollection, m_showType, m_paging);
    if (mail != nullptr)
        m_data.favorite = mail->isFavorite() ? 1 : 0;
}

void CMailBattleTitleCell::onClickUp()
{
    // The owner does the paging and gets the current mail as its starting point, which may be null
    // if the mail is gone.
    if (m_owner != nullptr)
        m_owner->preMail(shownMail());
}

void CMailBattleTitleCell::onClickDown()
{
    if (m_owner != nullptr)
        m_owner->nextMail(shownMail());
}
