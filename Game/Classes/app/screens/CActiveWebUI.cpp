/*
 * Creates the web view and loads the activity address, filled with the player's access key, while
 * the layout is still being bound. Closing hides the layer first and then reports to the window
 * manager.
 */
#include "app/screens/CActiveWebUI.h"

#include "Engine/widgets/WebView.h"
#include "UI/framework/WidgetUtils.h"
#include "app/screens/NoticeContent.h"
#include "app/windows/CPopWindowManager.h"
#include "config/settings/CUrlConfig.h"
#include "data/player/PlayerUser.h"

void CActiveWebUI::bindController(const Finder& find, const BindByName&, const BindByPtr&)
{
    find(m_pLayerWeb, "m_pLayerWeb");
    m_webView = addWebView(m_pLayerWeb);
    initUI(SSString(CUrlConfig::singleton()->getActivityUrl()).format(GetMainPlayer()->getAccessKey()).c_str());
}

void CActiveWebUI::initUI(const char* url)
{
    // Without a web view or an address this does nothing.
    if (m_webView && url)
        m_webView->loadUrl(url);
}

void CActiveWebUI::onClose()
{
    safeVisible(m_pLayerWeb, false);
    CPopWindowManager::singleton()->onCloseWindow();
}
