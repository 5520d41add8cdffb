/*
 * Runs the favourites window on the base class's list engine: it opens on the group list, reads
 * the favourites set and binds no batch buttons.
 */
#include "UI/mail/CMailFavoriteUI.h"

#include "UI/framework/UIManager.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/framework/reader/Binding.h"
#include "UI/mail/CMailAllUI.h"

CMailFavoriteUI::~CMailFavoriteUI()
{
    // Without a mailbox dialog there is no table below to redraw.
    if (CMailAllUI* const mailbox = CMailAllUI::_getDialog())
        mailbox->updateCurTableView();
}

void CMailFavoriteUI::bindController(const Finder& find, const BindByName& onClick, const BindByPtr&)
{
    bindListControls(find, false);
    onClick("m_pBtnClose", [this] { onBtnBack(); });
    onClick.optional("m_pBtnAllClose", [this] { closeAllUI(); });
    bindReportBar(onClick);
}

void CMailFavoriteUI::initControls()
{
    showGroupLevel();
    // Also sets m_backKey, which makes isAutoClosable() answer true.
    listenToBackKey(getRootNode());
    keepAgesCurrent(getRootNode());
    safeVisible(m_pPanel1, false);
}

void CMailFavoriteUI::showInfo()
{
    CMailUI::showInfo(E_MAIL_SHOW_TYPE::Favorites);
}

void CMailFavoriteUI::closeDlg()
{
    closeUI(false);
}

void CMailFavoriteUI::closeAllUI()
{
    UIManager::singleton()->closeAllAutoCloseDialog(false);
}
