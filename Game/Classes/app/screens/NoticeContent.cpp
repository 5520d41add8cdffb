/*
 * Puts a notice on screen, either as laid-out text or as a web view.
 */
#include "app/screens/NoticeContent.h"

#include "Engine/layout/LayoutPass.h"
#include "Engine/widgets/Text.h"
#include "Engine/widgets/WebView.h"
#include "UI/framework/WidgetUtils.h"

void showNoticeText(engine::Text* label, const char* text, engine::Node* dialogRoot)
{
    setString(label, SSString(text).replace("\\n", "\n"));
    engine::layOut(dialogRoot);
}

engine::WebView* addWebView(engine::Node* layer)
{
    if (!layer)
        return nullptr;
    auto* view = layer->add<engine::WebView>(layer->getContentSize());
    // Anchored at its corner, a view at the origin covers the layer exactly.
    view->setAnchorPoint({0, 0});
    return view;
}
