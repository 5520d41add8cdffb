/*
 * Shows an event's web page inside a dialog. The address has to be stored by handleCustomData
 * before initControls runs, because that is where the web view is built inside the bound panel and
 * the page is loaded.
 */
#include "UI/event/ActivityMobileDetailCell.h"

#include "Engine/widgets/Text.h"
#include "Engine/widgets/WebView.h"
#include "UI/framework/WidgetUtils.h"
#include "app/host/OpenUrl.h"
#include "app/screens/NoticeContent.h"

bool isStoreAddress(const std::string& url)
{
    return url.find("market:") != std::string::npos;
}

// The close button is one of the standard controls, which every dialog binds.
void ActivityMobileDetailCell::bindController(const Finder& find, const BindByName&, const BindByPtr&)
{
    find(m_pTextTitle, "m_pTextTitle");
    find(m_pPanelAll, "m_pPanelAll");
}

void ActivityMobileDetailCell::initControls()
{
    fillText(m_pTextTitle);
    webView = addWebView(m_pPanelAll);
    if (!webView)
        return;
    // Set before loadUrl so that the first address is checked too; returning false keeps the view
    // from loading it.
    webView->setLoadCheck([](engine::WebView*, const std::string& address) {
        if (!isStoreAddress(address))
            return true;
        OpenUrl::open_url(address.c_str());
        return false;
    });
    webView->loadUrl(url);
}

void ActivityMobileDetailCell::onClose()
{
    safeVisible(m_pPanelAll, false);
}
