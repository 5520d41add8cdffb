#pragma once

#include "Engine/widgets/Panel.h"

namespace engine {

/// Takes the place of an embedded browser: a plain panel that records the address it is asked to load.
/// The address is never drawn, since it may hold an access key.
class WebView : public Panel {
public:
    /// Answers whether the address may be loaded.
    using LoadCheck = std::function<bool(WebView* sender, const std::string& url)>;

    explicit WebView(Size size = {});

    void setLoadCheck(LoadCheck check) { m_loadCheck = std::move(check); }
    void loadUrl(const std::string& url);
    /// The last address that passed the check.
    const std::string& getUrl() const { return m_url; }

protected:
    Node* createBlank() const override;

private:
    LoadCheck m_loadCheck;
    std::string m_url;
};

} // namespace engine
