#include "base/DelayCaller.h"

namespace {

constexpr int kInitialIntervalMs = 1000;

SSStack<std::unique_ptr<DelayCaller>>& delayDeleteList()
{
    // Never destroyed: static handles release their calls at exit, in any order.
    static auto* const list = new SSStack<std::unique_ptr<DelayCaller>>;
    return *list;
}

} // namespace

struct DelayCallerPtr::PrivatePtr {
    ~PrivatePtr()
    {
        if (call != nullptr)
            call->release();
    }

    DelayCaller* call = nullptr;
};

DelayCallerPtr::DelayCallerPtr(DelayCaller* call)
{
    if (call == nullptr || call->m_released)
        return;
    m_record = call->m_manager.lock();
    if (m_record)
        return;
    m_record = std::make_shared<PrivatePtr>();
    m_record->call = call;
    call->setManaged(m_record);
}

DelayCaller* DelayCallerPtr::operator->() const
{
    return m_record ? m_record->call : nullptr;
}

DelayCaller* DelayCaller::create(Function function, int value)
{
    auto* const call = new DelayCaller(std::move(function), value);
    SSTimer::sharedInstance()->RegListener(call, kInitialIntervalMs, OneShot | StartInactive);
    return call;
}

DelayCaller* DelayCaller::callOnce(Function function, int delayMs, int value)
{
    DelayCaller* const call = create(std::move(function), value);
    call->m_callOnce = true;
    call->start(delayMs);
    return call;
}

DelayCaller* DelayCaller::callOnce(const CallbackOwner* owner, std::function<void()> function, int delayMs)
{
    const auto call = [function = std::move(function)](int) {
        if (function)
            function();
    };
    return callOnce(owner->guarded(call), delayMs);
}

void DelayCaller::start(int delayMs)
{
    SSTimer::sharedInstance()->setInterval(this, delayMs);
    SSTimer::sharedInstance()->resume(this);
}

void DelayCaller::pause()
{
    SSTimer::sharedInstance()->pause(this);
}

int DelayCaller::onTimeUp(unsigned)
{
    // Through a hold of its own, because the function may replace itself or release the call; taking the hold
    // allocates nothing, where a copy of the function allocated at every firing once its captures were large.
    if (const std::shared_ptr<const Function> function = m_function; *function)
        (*function)(m_value);
    if (m_callOnce)
        release();
    return 0;
}

void DelayCaller::release()
{
    if (std::exchange(m_released, true))
        return;
    SSTimer::sharedInstance()->UnRegListener(this);
    delayDeleteList().push(std::unique_ptr<DelayCaller>(this));
    if (const auto record = m_manager.lock())
        record->call = nullptr;
}

void DelayCaller::DelayDelete()
{
    while (!delayDeleteList().empty())
        delayDeleteList().pop();
}
