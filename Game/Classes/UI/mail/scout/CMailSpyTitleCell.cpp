/*
 * Draws the head of a scout report and turns taps on it into mail actions. Its state is one
 * SpyTitleData, filled either by setData or in place through data(); the in-place path shows
 * nothing until refreshUI runs. refreshUI splits on showType: a mail opened outside the mailbox
 * loses its buttons, while the others get the favourite mark and the paging state. The tap
 * handlers read the same record, so its mail and owner pointers, which the head does not own, must
 * stay valid for as long as it can be tapped.
 */
#include "UI/mail/scout/CMailSpyTitleCell.h"

#include "Engine/widgets/CheckBox.h"
#include "Engine/widgets/ImageView.h"
#include "Engine/widgets/Text.h"
#include "UI/dominion/DominionInfomationShareUI.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/mail/CMailUI.h"
#include "UI/mail/MailTitleButtons.h"
#include "data/mail/CMail.h"

CMailSpyTitleCell* CMailSpyTitleCell::create()
{
    return createFromFile<CMailSpyTitleCell>(SC_UI_FILE_PATH);
}

void CMailSpyTitleCell::bindController(const Finder& find, const BindByName& onClick, const BindByPtr&)
{
    // The strings are widget names from the layout file, so renaming a widget there needs the same
    // change here and, for a tappable one, in kTaps.
    find(m_pTextSpyname, "m_pTextSpyname");
    find(m_pTextTime, "m_pTextTime");
    find(m_pTextPlayername, "m_pTextPlayername");
    find(m_pTextMap, "m_pTextMap");
    find(m_pImageIcon, "m_pImageIcon");
    find(m_pCheckBoxCollection, "m_pCheckBoxCollection");
    find(m_pButtonDel, "m_pButtonDel");
    find(m_pButtonShare, "m_pButtonShare");
    find(m_pButtonCollection, "m_pButtonCollection");
    find(m_pButtonUp, "m_pButtonUp");
    find(m_pButtonDown, "m_pButtonDown");
    find(m_pImgUp, "m_pImgUp");
    find(m_pImgDown, "m_pImgDown");
    static constexpr Tap<CMailSpyTitleCell> kTaps[] = {
        {"m_pButtonDel", &CMailSpyTitleCell::onClickDelete},
        {"m_pTextMap", &CMailSpyTitleCell::onClickPosition},
        {"m_pButtonShare", &CMailSpyTitleCell::onClickShare},
        {"m_pButtonCollection", &CMailSpyTitleCell::onClickCollection},
        {"m_pButtonUp", &CMailSpyTitleCell::onClickUp},
        {"m_pButtonDown", &CMailSpyTitleCell::onClickDown},
    };
    bindTaps(onClick, this, kTaps);
}

void CMailSpyTitleCell::setData(const SpyTitleData& data)
{
    m_data = data;
    refreshUI();
}

void CMailSpyTitleCell::refreshUI()
{
    if (m_data.showType == E_MAIL_SHOW_TYPE::Other) {
        // A mail opened from outside the mailbox is a copy: nothing here may act on it.
        for (engine::Node* button : {m_pButtonCollection, m_pButtonDel, m_pButtonShare, m_pButtonUp, m_pButtonDown})
            safeVisible(button, false);
    } else {
        if (m_pCheckBoxCollection)
            m_pCheckBoxCollection->setSelected(m_data.favorite);
        refreshPage();
    }
    setText(m_pTextTime, "mail_spy_time", m_data.time);
    setText(m_pTextSpyname, "mail_spy_name", m_data.title);
    setStyledText(m_pTextPlayername, TextConfigManager::singleton()->getConfig("mail_spy_player"),
                  SSString(m_data.targetName));
    setText(m_pTextMap, "mail_spy_map", m_data.x, m_data.y);
    // An empty icon keeps whatever picture the image already has.
    if (!m_data.icon.empty())
        setImageTexture(m_pImageIcon, SSString(m_data.icon));
}

void CMailSpyTitleCell::refreshPage()
{
    MailPagingButtons{m_pButtonUp, m_pButtonDown, m_pImgUp, m_pImgDown}.refresh(m_data.mail, m_data.showType);
}

void CMailSpyTitleCell::onClickDelete()
{
    // The checks run left to right: without a mail nothing happens, and the owner goes back only
    // after deleteMail reports success, so a refused deletion keeps the page open.
    if (m_data.mail && m_data.mail->deleteMail() && m_data.owner)
        m_data.owner->onBtnBack();
}

void CMailSpyTitleCell::onClickPosition()
{
    CMailUI::onMapFocus(static_cast<float>(m_data.x), static_cast<float>(m_data.y), 0);
}

void CMailSpyTitleCell::onClickShare()
{
    if (!m_data.mail)
        return;
    const MailInfo& info = m_data.mail->getData();
    // The callback captures the id, type and show mode by value, not the mail pointer, and looks
    // the mail up again when it runs. A mail removed in the meantime is then simply not found, and
    // the text stays as it was.
    DominionInfomationShareUI::showUI(false, {.kind = 1,
                                              .mode = 0,
                                              .write =
                                                  [id = info.id, type = info.type,
                                                   show = m_data.showType](MyEnumShareType target, std::string& text) {
                                                      if (const CMail* mail = findShownMail(id, type, show))
                                                          mail->recallShare(target, text);
                                                  },
                                              .x = 0,
                                              .y = 0});
}

void CMailSpyTitleCell::onClickCollection()
{
    toggleMailFavorite(m_data.mail, m_pCheckBoxCollection, m_data.showType,
                       {m_pButtonUp, m_pButtonDown, m_pImgUp, m_pImgDown});
}

void CMailSpyTitleCell::onClickUp()
{
    // The owner picks the neighbour, starting from the mail shown here.
    if (m_data.owner)
        m_data.owner->preMail(m_data.mail);
}

void CMailSpyTitleCell::onClickDown()
{
    if (m_data.owner)
        m_data.owner->nextMail(m_data.mail);
}
