/*
 * Shows one handed-over mail on the level 2 page, with no lists behind it.
 */
#include "UI/mail/CMailOtherUI.h"

#include "UI/framework/UIManager.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/framework/reader/Binding.h"

void CMailOtherUI::bindController(const Finder& find, const BindByName& onClick, const BindByPtr&)
{
    bindListControls(find, false);
    bindReportBar(onClick);
    safeVisible(m_pPanel1, false);
}

void CMailOtherUI::initControls()
{
    safeVisible(m_pPanelChange, false);
    safeVisible(getPageContainer(0), false);
    safeVisible(getPageContainer(1), false);
    // Shown directly, not through onTurnPage(), so m_level stays 0 and onBtnBack() closes the
    // window.
    safeVisible(getPageContainer(2), true);
}

void CMailOtherUI::initData(const ShowData& data)
{
    // Set before showInfo(), which passes this member's address to the page builder.
    m_mail = CMail(data.mail);
    showInfo();
}

void CMailOtherUI::showInfo()
{
    showMail(E_MAIL_SHOW_TYPE::Other, &m_mail);
}

void CMailOtherUI::closeDlg()
{
    closeUI(false);
}

void CMailOtherUI::closeAllUI()
{
    UIManager::singleton()->closeAllAutoCloseDialog(false);
}
