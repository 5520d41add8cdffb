#include "base/LongDelay.h"

#include <algorithm>

namespace {

constexpr int64_t kMillisecondsPerSecond = 1'000;
constexpr int64_t kLongestStretch = kMillisecondsPerSecond * 86'400 * 20;

struct Wait {
    void startNextStretch()
    {
        const int64_t stretch = std::min(millisecondsLeft, kLongestStretch);
        millisecondsLeft -= stretch;
        call->start(static_cast<int>(stretch));
    }

    int64_t millisecondsLeft = 0;
    DelayCaller* call = nullptr;
};

} // namespace

DelayCallerPtr callAfterMilliseconds(int64_t milliseconds, std::function<void()> function)
{
    const auto wait = std::make_shared<Wait>();
    wait->millisecondsLeft = std::max<int64_t>(milliseconds, 0);
    wait->call = DelayCaller::create([wait, function = std::move(function)](int) {
        if (wait->millisecondsLeft > 0)
            wait->startNextStretch();
        else
            function();
    });
    wait->startNextStretch();
    return wait->call;
}

DelayCallerPtr callAfterSeconds(int seconds, std::function<void()> function)
{
    return callAfterMilliseconds(seconds * kMillisecondsPerSecond, std::move(function));
}
