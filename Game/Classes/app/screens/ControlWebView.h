#pragma once

#include "Engine/widgets/Widget.h"

/// Places the host's own web view over a rectangle of the screen and drives it through the host's web view class.
/// The node draws nothing and lets every touch through to what lies below it; the page lives on the host's side.
class ControlWebView : public engine::Widget {
public:
    /// `rect` is in the parent's space, or the world's without a parent. Null, destroyed, when there is no screen.
    static ControlWebView* create(engine::Rect rect, engine::Node* parent);

    ControlWebView();
    ~ControlWebView() override;

    /// Asks the host for its view over the rectangle, in screen pixels from the top left.
    virtual bool initWithRect(engine::Rect rect, engine::Node* parent);
    virtual void updateURL(const char* url);
    /// The host's view shows only addresses.
    virtual void loadHTMLString(const char* html);
    virtual void removeWebView();
    virtual void didWebViewDidFinishload(const char* url);
    void setOpaque(bool opaque);

    bool onTouchBegan(const engine::Touch& touch) override;

    /// The controls alive.
    static int32_t m_nCount;
};
