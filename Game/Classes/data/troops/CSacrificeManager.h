#pragma once

#include "base/CallbackList.h"
#include "data/Manager.h"
#include "net/messages/drop.h"

#include <string>
#include <vector>

struct CMSG_SYN_OFFER_REWARD;

/// The player's offerings, and the rewards to choose from after one. Every login replaces all of it.
class CSacrificeManager : public Manager<CSacrificeManager> {
public:
    int getSacrificeCount() const { return m_offeringCount; }
    /// Empty unless a reward waits to be chosen.
    const std::vector<SSimpleDropInfoEx>& getSacrificeRewardItemVec() const { return m_choices; }
    /// The rewards' multipliers as they are shown, such as "1.5"; empty for one below 1.
    const std::vector<std::string>& getCriditNum() const { return m_multiplierTexts; }

    void sendMsgToServerSacrifice();
    /// The index counts from 0.
    void sendMsgToServerToGetReward(int index);
    /// Opens the choice of rewards, if one is waiting.
    void onLineGetRewardItem() const;

    /// Asks the choice of rewards, while it shows, to claim the reward chosen there and close. A hero's soul request
    /// asks this first, so that the reward is not lost behind it; with no choice open nothing happens.
    void claimChosenReward() const { m_claimChosen.notify(); }
    void bindClaimChosen(const CallbackOwner* owner, std::function<void()> callback)
    {
        m_claimChosen.bind(owner, std::move(callback));
    }
    void unbindClaimChosen(const CallbackOwner* owner) { m_claimChosen.unbind(owner); }

    void bindFunction(const CallbackOwner* owner, std::function<void()> callback);
    void unBindFunction(const CallbackOwner* owner) { m_callbacks.unbind(owner); }

private:
    void init() override;
    void onRevServerSacrificeRewardInfo(const CMSG_SYN_OFFER_REWARD& message);

    CallbackList<> m_callbacks;
    CallbackList<> m_claimChosen;
    std::vector<SSimpleDropInfoEx> m_choices;
    int m_offeringCount = 0;
    std::vector<std::string> m_multiplierTexts;
};
