/*
 * Turns a rectangle in engine units into screen pixels and passes it to the host, where the page
 * itself lives. `create` builds the control and asks for the view, `updateURL` gives it an
 * address, and the destructor has it removed. The control keeps no handle to the view: the calls
 * name just a class and a method.
 */
#include "app/screens/ControlWebView.h"

#include "Engine/platform/Host.h"
#include "Engine/scene/Director.h"
#include "app/host/DeviceID.h"
#include "base/Saturate.h"

namespace {

engine::HostMethod webViewMethod(const char* name, const char* signature)
{
    return {DeviceID::getJniPackPath() + "gem_webview", name, signature};
}

} // namespace

int32_t ControlWebView::m_nCount = 0;

ControlWebView* ControlWebView::create(engine::Rect rect, engine::Node* parent)
{
    const engine::Ref<ControlWebView> control = engine::makeRef<ControlWebView>();
    if (!control->initWithRect(rect, parent))
        return nullptr;
    // The local reference ends with this function; the pool's keeps the control alive for the
    // caller to take over.
    engine::ReleasePool::add(control.get());
    return control.get();
}

ControlWebView::ControlWebView()
{
    ++m_nCount;
}

ControlWebView::~ControlWebView()
{
    // In a destructor the virtual call resolves to this class's own version, whatever a subclass
    // overrides.
    removeWebView();
    --m_nCount;
}

bool ControlWebView::initWithRect(engine::Rect rect, engine::Node* parent)
{
    setAnchorPoint({0, 0});
    setPosition(rect.origin);
    setContentSize(rect.size);
    const engine::Director& director = engine::Director::instance();
    if (!director.isStarted())
        return false;
    const engine::Size frame = director.getFrameSize();
    const engine::Size visible = director.getWinSize();
    // Both sizes are divisors below.
    if (visible.width <= 0 || visible.height <= 0)
        return false;
    // With a frame of 1920 x 1080 and a visible size of 960 x 540, both scales are 2. A rectangle
    // at (100, 50) of 200 x 100 without a parent then goes to the host as left 200, top 1080 - 100
    // - 200 = 780, width 400, height 200.
    const float scaleX = frame.width / visible.width;
    const float scaleY = frame.height / visible.height;
    const float width = scaleX * rect.size.width;
    const float height = scaleY * rect.size.height;
    // The host counts from the top left of the screen, the engine from the bottom left.
    const engine::Vec2 origin = parent ? parent->convertToWorldSpace(rect.origin) : rect.origin;
    engine::callHost(webViewMethod("setWebView", "(IIII)V"),
                     {saturate<int32_t>(scaleX * origin.x),
                      saturate<int32_t>(scaleY * visible.height - scaleY * origin.y - height), saturate<int32_t>(width),
                      saturate<int32_t>(height)});
    return true;
}

void ControlWebView::updateURL(const char* url)
{
    engine::callHost(webViewMethod("updateURL", "(Ljava/lang/String;)V"), {std::string(url ? url : "")});
}

void ControlWebView::loadHTMLString(const char* /*html*/) {}

void ControlWebView::removeWebView()
{
    engine::callHost(webViewMethod("removeWebView", "()V"));
}

void ControlWebView::didWebViewDidFinishload(const char* /*url*/) {}

void ControlWebView::setOpaque(bool /*opaque*/) {}

bool ControlWebView::onTouchBegan(const engine::Touch& /*touch*/)
{
    return false;
}
