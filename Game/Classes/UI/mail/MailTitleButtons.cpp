/*
 * Backs the head row that report pages share: paging state, the favourite box, and finding a shown
 * mail again by id. Paging and lookup both go through the manager's group for the mail's type and
 * show type.
 */
#include "UI/mail/MailTitleButtons.h"

#include "Engine/widgets/CheckBox.h"
#include "Engine/widgets/ImageView.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/framework/tips/CSystemTip.h"
#include "UI/mail/CMailOtherUI.h"
#include "data/mail/CMail.h"
#include "data/mail/CMailGroup.h"
#include "data/mail/CMailManager.h"

void MailPagingButtons::refresh(const CMail* mail, E_MAIL_SHOW_TYPE show) const
{
    bool before = false;
    bool after = false;
    if (mail) {
        const CMailGroup* group = CMailManager::singleton()->getMailGroup(analyzeMailType(mail->getData().type), show);
        // An index of -1 disables both buttons. In a group of 3, index 0 enables only down and
        // index 2 only up.
        const int index = group ? group->getMailIndex(mail) : -1;
        if (index >= 0) {
            before = index > 0;
            after = static_cast<size_t>(index) + 1 < group->getSize();
        }
    }
    if (up)
        up->setEnabled(before);
    SetSpriteGray(upImage, !before);
    if (down)
        down->setEnabled(after);
    SetSpriteGray(downImage, !after);
}

void MailPagingButtons::hide() const
{
    safeVisible(up, false);
    safeVisible(down, false);
}

void toggleMailFavorite(CMail* mail, engine::CheckBox* box, E_MAIL_SHOW_TYPE show, const MailPagingButtons& paging)
{
    if (!mail)
        return;
    // The box is read as the state before the change and set to the opposite below, so nothing
    // else may flip it on the same tap.
    const bool selected = box ? box->isSelected() : mail->isFavorite();
    if (!selected && CMailManager::singleton()->isFavoriteMailFull()) {
        CSystemTip::showTid("mail_msg_Favoris_full");
        return;
    }
    if (selected)
        mail->cancelFavoriteMail();
    else
        mail->favoriteMail();
    if (box)
        box->setSelected(!selected);
    if (show != E_MAIL_SHOW_TYPE::Mailbox)
        paging.hide();
}

CMail* findShownMail(uint64_t id, MailType type, E_MAIL_SHOW_TYPE show)
{
    CMailManager& manager = *CMailManager::singleton();
    // Here the mail comes from the open dialog and not from a group, and it counts only if its id
    // still matches.
    if (show == E_MAIL_SHOW_TYPE::Other) {
        CMailOtherUI* const open = CMailOtherUI::_getDialog();
        CMail* const viewed = open ? &open->getShownMail() : nullptr;
        return viewed && viewed->getData().id == id ? viewed : nullptr;
    }
    const CMailGroup* group = manager.getMailGroup(analyzeMailType(type), show);
    return group ? group->findMail(id) : nullptr;
}
