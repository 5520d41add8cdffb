#include "app/host/InputBox.h"

#include "Engine/platform/Host.h"
#include "Engine/scene/Scheduler.h"
#include "app/host/HostEvents.h"

#include <mutex>

namespace {

/// Shared with the host's thread. The text and the callback outlive each box: a later OK reaches the same callback
/// again, and a box whose text came back empty delivers the last text that was not.
struct Pending {
    std::mutex mutex;
    /// By pointer, so that what the callback holds is never copied on that thread.
    std::shared_ptr<const InputBoxCallback> callback;
    std::string text;
    int button = 0;
};

Pending& pending()
{
    static auto* state = new Pending();
    return *state;
}

} // namespace

int PlatformShowSimpleInputBox(const std::string& currentText, const std::string& title, const std::string& message,
                               const std::vector<std::string>& buttons, InputBoxCallback callback)
{
    {
        const std::lock_guard lock(pending().mutex);
        pending().callback = callback ? std::make_shared<InputBoxCallback>(std::move(callback)) : nullptr;
    }
    const bool shown =
        engine::callHost({"com/InvokeHelper", "ShowInputBox",
                          "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;[Ljava/lang/String;)V"},
                         {title, message, currentText, buttons});
    return shown ? 0 : -1;
}

void host_events::inputBoxText(std::string text)
{
    if (text.empty())
        return;
    const std::lock_guard lock(pending().mutex);
    pending().text = std::move(text);
}

void host_events::inputBoxButton(int button)
{
    const std::lock_guard lock(pending().mutex);
    pending().button = button;
    if (!pending().callback)
        return;
    engine::Scheduler::instance().performOnMainThread(
        [callback = pending().callback, button, text = pending().text] { (*callback)(button, text); });
}
