/*
 * Fills a notice window with the text it is shown with, passing the root node along for the
 * layout, and tells the window manager when it closes.
 */
#include "app/screens/CBulletinUI.h"

#include "Engine/widgets/Text.h"
#include "UI/framework/WidgetUtils.h"
#include "app/screens/NoticeContent.h"
#include "app/windows/CPopWindowManager.h"

void CBulletinUI::bindController(const Finder& find, const BindByName&, const BindByPtr&)
{
    find(m_pLayerWeb, "m_pLayerWeb");
    find(m_pTextContent, "m_pTextContent");
}

void CBulletinUI::initUI(const char* text)
{
    // A null text leaves the content as it is.
    if (text)
        showNoticeText(m_pTextContent, text, getRootNode());
}

void CBulletinUI::onClose()
{
    safeVisible(m_pLayerWeb, false);
    CPopWindowManager::singleton()->onCloseWindow();
}
