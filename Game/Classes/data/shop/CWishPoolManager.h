#pragma once

#include "base/CallbackList.h"
#include "data/Manager.h"
#include "net/messages/wishPool.h"

/// The wishing pool: free and paid wishes for resources, as the server counts them. A wish that succeeds is
/// counted here too, until the server's next state replaces the counts.
class CWishPoolManager : public Manager<CWishPoolManager> {
public:
    /// The resources that a wish can be for, by attribute number: food, wood, iron, silver.
    static constexpr int kFirstType = 3;
    static constexpr int kLastType = 6;

    const CWishPoolManager* getPlayerWishPoolInfo() const { return this; }
    const MSG_WISHINGPOOL_INFO& getInfo() const { return m_info; }
    int getLevel() const { return m_info.level; }
    int getFreeTimes() const { return m_info.freeWishes; }
    /// 0 for a type that is no resource of the pool.
    int getWishTimes(int type) const;
    int getGoldWishTimes(int type) const;
    bool isHaveFreeTimesWish() const { return m_info.freeWishes != 0; }

    void sendMsgToServerWish(int type);
    int getCurReturnWishType() const { return m_currentType; }
    /// What the table gives for the last wish sent.
    int getCritWishNum() const { return m_nextAmount; }

    /// Whether the next paid wish of a resource is to be confirmed first.
    bool isFirstTimesUseGoldWishWood() const { return m_confirmWood; }
    bool isFirstTimesUseGoldWishFood() const { return m_confirmFood; }
    bool isFirstTimesUseGoldWishIron() const { return m_confirmIron; }
    void setFirstTimesUseGoldWishWood(bool first) { m_confirmWood = first; }
    void setFirstTimesUseGoldWishFood(bool first) { m_confirmFood = first; }
    void setFirstTimesUseGoldWishIron(bool first) { m_confirmIron = first; }

    /// Called after each wish that succeeded.
    void bindServerMsgActionBack(const CallbackOwner* owner, std::function<void()> callback);
    void unBindServerMsgActionBack(const CallbackOwner* owner) { m_callbacks.unbind(owner); }

    void onRevServerWishPoolInfo(const CMSG_WISHINGPOOL_INFO& message);
    void onRevServerWishPoolBack(const CMSG_WISHING_RETURN& message);

private:
    void init() override;
    void wishSuccess(uint8_t multiplier);

    MSG_WISHINGPOOL_INFO m_info{.level = 0};
    int m_currentType = 0;
    int m_nextAmount = 0;
    CallbackList<> m_callbacks;
    bool m_confirmWood = false;
    bool m_confirmFood = false;
    bool m_confirmIron = false;
};
