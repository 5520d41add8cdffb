/*
 * Creates the web view during binding, so that it exists by the time `initUI` has an address to
 * load. Closing just hides the layer.
 */
#include "app/screens/CWebUI.h"

#include "Engine/widgets/Text.h"
#include "Engine/widgets/WebView.h"
#include "UI/framework/WidgetUtils.h"
#include "app/screens/NoticeContent.h"

void CWebUI::bindController(const Finder& find, const BindByName&, const BindByPtr&)
{
    find(m_pLayerWeb, "m_pLayerWeb");
    find(m_pTextSystem_webtitle, "m_pTextSystem_webtitle");
    m_webView = addWebView(m_pLayerWeb);
}

void CWebUI::initUI(const char* titleTextId, const char* url)
{
    if (!url)
        return;
    // Set on each call with an address, so a title hidden by an earlier page comes back when the
    // next one has a text id.
    safeVisible(m_pTextSystem_webtitle, titleTextId != nullptr);
    if (titleTextId)
        setString(m_pTextSystem_webtitle, tableText(titleTextId));
    if (m_webView)
        m_webView->loadUrl(url);
}

void CWebUI::onClose()
{
    safeVisible(m_pLayerWeb, false);
}
