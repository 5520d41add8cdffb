#pragma once

#include "base/CallbackList.h"
#include "base/DelayCaller.h"
#include "data/Manager.h"
#include "data/player/IUserListener.h"

struct CMSG_SYN_FIRE_TIME;

/// How long the city still burns, and how long until its defence may be raised again. The durability itself is an
/// extra attribute of the player. Every login overwrites both times.
class CCityDurableManager : public Manager<CCityDurableManager>, public IUserListener {
public:
    using Callback = std::function<void()>;

    /// Seconds.
    int getFireLeftTime() const;
    void setFireTime(int seconds);
    int getCityDefenceCD() const;
    void setCityDefenceCD(int seconds);

    /// The fire counts as out at once.
    void sendMsgToPutOutFire();
    void sendMsgToAddDurable();

    /// Called when the time given to runTimeOutCanAddDurability is over.
    void bindTimeOutCanAddDurabilityFunction(const CallbackOwner* owner, Callback callback);
    void unBindTimeOutCanAddDurabilityFunction(const CallbackOwner* owner) { m_onDefenceReady.unbind(owner); }
    /// Called whenever the server reports a fire time.
    void bindPutOutFireServerCallBack(const CallbackOwner* owner, Callback callback);
    void unBindPutOutFireServerCallBack(const CallbackOwner* owner) { m_onFireReported.unbind(owner); }
    /// Called when the fire has burnt out.
    void bindPutOutFireLogic(const CallbackOwner* owner, Callback callback);
    void unBindPutOutFireLogic(const CallbackOwner* owner) { m_onFireEnded.unbind(owner); }

    /// Restarts the defence timer; does nothing unless `seconds` is positive.
    void runTimeOutCanAddDurability(int seconds);
    /// Restarts the fire timer, with between a second and two days. A fire that outlasts it starts it again.
    void runPutOutFireLogic(int seconds);
    void runPutOutFireServerCallBack() const { m_onFireReported.notify(); }

    void onMainPlayerExtraAttr(ExtraAttributeNumber attribute) override;

private:
    void init() override;
    void onFireTime(const CMSG_SYN_FIRE_TIME& message);
    void onFireTimer();

    CallbackList<> m_onDefenceReady;
    CallbackList<> m_onFireReported;
    CallbackList<> m_onFireEnded;
    int m_fireEnd = 0;
    int m_defenceCoolDownEnd = 0;
    DelayCallerPtr m_fireTimer;
    DelayCallerPtr m_defenceTimer;
};
