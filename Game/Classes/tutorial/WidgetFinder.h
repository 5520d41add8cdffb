#pragma once

#include <functional>
#include <string>

namespace engine {
class Widget;
} // namespace engine

/// Hands the control named `controlNames` (one name or a comma-separated list of candidates) of the screen named
/// `uiName` to `callback`, now or once that screen opens. The callback may get null, and may be called more than once.
void findWidgetAsync(const std::string& uiName, const std::string& controlNames,
                     std::function<void(engine::Widget*)> callback);
