#include "Engine/widgets/WebView.h"

namespace engine {

namespace {

constexpr Color kPageColor{238, 234, 226};

} // namespace

WebView::WebView(Size size) : Panel(size)
{
    setBackgroundColor(kPageColor);
    setTouchEnabled(true);
}

void WebView::loadUrl(const std::string& url)
{
    const LoadCheck check = m_loadCheck;
    if (!check || check(this, url))
        m_url = url;
}

Node* WebView::createBlank() const
{
    return create<WebView>();
}

} // namespace engine
