#pragma once

#include "base/CallbackOwner.h"
#include "base/SSTimer.h"

#include <functional>
#include <memory>

class DelayCaller;

/// A shared handle to a delayed call. The last handle to let go cancels the call; a call that has been released,
/// as a call-once is after firing, leaves its handles empty.
class DelayCallerPtr {
public:
    DelayCallerPtr() = default;
    DelayCallerPtr(DelayCaller* call);

    DelayCaller* operator->() const;
    DelayCaller& operator*() const { return *operator->(); }
    explicit operator bool() const { return operator->() != nullptr; }

private:
    friend class DelayCaller;
    struct PrivatePtr;

    std::shared_ptr<PrivatePtr> m_record;
};

/// Calls a function once, some milliseconds after each start. Main thread only.
///
///     DelayCaller::callOnce(this, [this] { refresh(); }, 200);   // not called if `this` dies first
///     m_tick = DelayCaller::create([this](int) { tick(); });     // a DelayCallerPtr member; m_tick->start(1000)
class DelayCaller final : public ISSTimerListener {
public:
    using Function = std::function<void(int)>;

    /// A stopped call, which lives until it is released: keep it in a DelayCallerPtr.
    [[nodiscard]] static DelayCaller* create(Function function, int value = 0);
    /// A started call that releases itself after firing. A soft restart drops it.
    static DelayCaller* callOnce(Function function, int delayMs, int value = 0);
    static DelayCaller* callOnce(const CallbackOwner* owner, std::function<void()> function, int delayMs);

    void start(int delayMs);
    void pause();
    void changeFunc(Function function) { m_function = std::make_shared<const Function>(std::move(function)); }
    /// Cancels it for good. It stays in memory until the end of the timer's pass, so a call may release itself.
    void release();
    /// Destroys the calls that have been released.
    static void DelayDelete();

    int onTimeUp(unsigned elapsed) override;
    bool isCallOnce() const override { return m_callOnce; }

private:
    friend class DelayCallerPtr;

    DelayCaller(Function function, int value)
        : m_function(std::make_shared<const Function>(std::move(function))), m_value(value)
    {}
    void setManaged(std::weak_ptr<DelayCallerPtr::PrivatePtr> record) { m_manager = std::move(record); }

    /// Shared, so that a firing holds it without copying what it captured.
    std::shared_ptr<const Function> m_function;
    int m_value = 0;
    bool m_callOnce = false;
    bool m_released = false;
    std::weak_ptr<DelayCallerPtr::PrivatePtr> m_manager;
};
