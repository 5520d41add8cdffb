#pragma once

#include "UI/framework/WidgetTypes.h"

/// Shows a text from the server list, in which "\n" written out is a line break, and makes room for it in its dialog.
void showNoticeText(engine::Text* label, const char* text, engine::Node* dialogRoot);

namespace engine {
class WebView;
}

/// Covers `layer` with a web view. Null without a layer.
engine::WebView* addWebView(engine::Node* layer);
