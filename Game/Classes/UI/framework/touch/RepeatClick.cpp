/*
 * Turns raw touch phases into timed calls of a handler, through named schedules on the widget.
 * Installing makes one shared state, which the touch callback and both schedules keep alive. A
 * press arms the first delay; when that runs out, the handler either gets its one call or a
 * repeating schedule starts. Later phases, apart from small moves, cancel both schedules before
 * anything else happens.
 */
#include "UI/framework/touch/RepeatClick.h"

#include "Engine/widgets/Widget.h"
#include "UI/framework/touch/TouchDistance.h"

#include <memory>

using namespace engine;

namespace {

constexpr std::string_view kFirstDelayKey = "_ss_btn_rep_ev";
constexpr std::string_view kRepeatKey = "_ss_btn_rep_ev_rep";

float stepAfter(int earlierCalls)
{
    struct Stage {
        int fromCall;
        float step;
    };
    // The stages run from high to low, since the first one reached wins: 12 earlier calls pass
    // over 50, 30 and 20 and give 2. With none reached, the very first call gets 1; the second
    // gets 0 and the third 1 again.
    constexpr Stage kStages[] = {{50, 100}, {30, 10}, {20, 5}, {10, 2}, {2, 1}, {1, 0}};
    for (const Stage& stage : kStages) {
        if (earlierCalls >= stage.fromCall)
            return stage.step;
    }
    return 1;
}

/// The state of one press-and-hold widget, shared by its touch callback and its schedules.
struct RepeatClickEventInfo : std::enable_shared_from_this<RepeatClickEventInfo> {
    std::function<void(float)> handler;
    float firstDelay = 0;
    float interval = 0;
    bool repeats = false;
    int calls = 0;

    void onTouch(Widget* widget, TouchPhase phase)
    {
        if (phase == TouchPhase::Moved &&
            !isDragDistance(widget->getTouchBeganPosition().distance(widget->getTouchPosition())))
            return;

        // A new press clears old timers too, so holds do not overlap.
        widget->unschedule(kFirstDelayKey);
        widget->unschedule(kRepeatKey);
        if (phase == TouchPhase::Began) {
            calls = 0;
            widget->scheduleOnce(kFirstDelayKey, firstDelay,
                                 [self = shared_from_this(), widget] { self->onHeld(widget); });
        } else if (phase == TouchPhase::Ended && repeats && calls == 0) {
            callCopyOf(handler, 0.0f);
        }
    }

    void onHeld(Widget* widget)
    {
        if (!repeats) {
            callCopyOf(handler, 0.0f);
            return;
        }
        widget->schedule(kRepeatKey, interval, [self = shared_from_this(), widget](float) {
            // Ticks on a greyed widget leave the count alone, so the step goes on from where it
            // stopped.
            if (widget->isBright())
                callCopyOf(self->handler, stepAfter(self->calls++));
        });
    }
};

void install(Widget* widget, std::function<void(float)> handler, float firstDelay, float interval, bool repeats)
{
    if (!widget)
        return;
    // shared_from_this needs an owning shared_ptr, so the state has to come from make_shared.
    const auto info = std::make_shared<RepeatClickEventInfo>();
    info->handler = std::move(handler);
    info->firstDelay = firstDelay;
    info->interval = interval;
    info->repeats = repeats;
    widget->setTouchEnabled(true);
    widget->setTouchCallback([info](Widget* sender, TouchPhase phase) { info->onTouch(sender, phase); });
}

} // namespace

void AddRepeatClickEventTo(Widget* widget, std::function<void(float step)> handler, float firstDelay, float interval)
{
    install(widget, std::move(handler), firstDelay, interval, true);
}

void AddDelayClickEventTo(Widget* widget, std::function<void(float step)> handler, float delay)
{
    install(widget, std::move(handler), delay, 0, false);
}
