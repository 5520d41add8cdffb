/*
 * Keeps the end times of the city's fire and of its defence cool-down, and runs the timers that
 * tell listeners about them. Durations come from the server's fire message and the player's extra
 * attributes; the setters turn them into end times, and the getters work out the seconds left when
 * asked. The timers are separate from those end times, so setting a time does not start a timer.
 */
#include "data/defence/CCityDurableManager.h"

#include "base/Countdown.h"
#include "base/LongDelay.h"
#include "data/player/CUserManager.h"
#include "data/player/PlayerUser.h"
#include "net/MessageSubject.h"
#include "net/messages/defence.h"

#include <algorithm>

namespace {

constexpr int kLongestFireWait = 48 * 60 * 60;

} // namespace

void CCityDurableManager::init()
{
    MessageSubject::singleton()->registerListener(this, &CCityDurableManager::onFireTime);
    CUserManager::singleton()->RegListener(this);
}

int CCityDurableManager::getFireLeftTime() const
{
    return secondsUntil(m_fireEnd);
}

void CCityDurableManager::setFireTime(int seconds)
{
    m_fireEnd = endAfterSeconds(seconds);
}

int CCityDurableManager::getCityDefenceCD() const
{
    return secondsUntil(m_defenceCoolDownEnd);
}

void CCityDurableManager::setCityDefenceCD(int seconds)
{
    m_defenceCoolDownEnd = endAfterSeconds(seconds);
}

void CCityDurableManager::sendMsgToPutOutFire()
{
    // Only the end time changes here; a fire timer that is already running is left as it is.
    setFireTime(0);
    sendMessage(CMSG_OUTFIRE_REQUEST());
}

void CCityDurableManager::sendMsgToAddDurable()
{
    sendMessage(CMSG_ADD_CITYDEFENSE_REQUEST());
}

void CCityDurableManager::bindTimeOutCanAddDurabilityFunction(const CallbackOwner* owner, Callback callback)
{
    m_onDefenceReady.bind(owner, std::move(callback));
}

void CCityDurableManager::bindPutOutFireServerCallBack(const CallbackOwner* owner, Callback callback)
{
    m_onFireReported.bind(owner, std::move(callback));
}

void CCityDurableManager::bindPutOutFireLogic(const CallbackOwner* owner, Callback callback)
{
    m_onFireEnded.bind(owner, std::move(callback));
}

void CCityDurableManager::runTimeOutCanAddDurability(int seconds)
{
    if (seconds > 0)
        m_defenceTimer = callAfterSeconds(seconds, [this] { m_onDefenceReady.notify(); });
}

void CCityDurableManager::runPutOutFireLogic(int seconds)
{
    // A wait of 0 or less becomes one second, so the timer still fires. With 200,000 seconds the
    // first wait is 172,800, and onFireTimer then finds 27,200 left and starts again.
    m_fireTimer = callAfterSeconds(std::clamp(seconds, 1, kLongestFireWait), [this] { onFireTimer(); });
}

void CCityDurableManager::onFireTimer()
{
    if (const int secondsLeft = getFireLeftTime(); secondsLeft > 0)
        runPutOutFireLogic(secondsLeft);
    m_onFireEnded.notify();
}

void CCityDurableManager::onFireTime(const CMSG_SYN_FIRE_TIME& message)
{
    // The new end must be stored first, because the callbacks and the timer may ask for the time
    // left.
    setFireTime(message.seconds);
    runPutOutFireServerCallBack();
    runPutOutFireLogic(message.seconds);
}

void CCityDurableManager::onMainPlayerExtraAttr(ExtraAttributeNumber attribute)
{
    using enum ExtraAttributeNumber;
    if (attribute == CityDefenceCoolDown || attribute == All)
        setCityDefenceCD(static_cast<int32_t>(GetMainPlayer()->getExtraAttr(CityDefenceCoolDown)));
}
