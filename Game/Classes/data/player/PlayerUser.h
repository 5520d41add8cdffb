#pragma once

#include "base/DelayCaller.h"
#include "base/NumberValue.h"
#include "config/enums/EffectType.h"
#include "data/player/Player.h"

#include <vector>

/// The player who is signed in: account, lord effects, extra attributes, and the gold prices that follow from them.
class PlayerUser : public Player {
public:
    /// The account id, which is also the player's id in leagues, chat and mail.
    int64_t getJovID() const { return m_jovId; }
    void setJOVID(int64_t id) { m_jovId = id; }
    /// The key and the token are secrets: they are never logged, shown or stored.
    const char* getAccessKey() const { return m_accessKey.c_str(); }
    /// Null also makes the host forget its key.
    void setAccessKey(const char* key);
    const char* getReConnectToken() const { return m_reconnectToken.c_str(); }
    /// Null is ignored here and by setAccount.
    void setReConnectToken(const char* token);
    const char* getAccount() const { return m_account.c_str(); }
    void setAccount(const char* account);
    bool isBind() const { return m_bound; }
    void setBind(bool bound) { m_bound = bound; }
    int64_t getAccessTime() const { return m_accessTime; }
    void setAccessTime(int64_t calendarSeconds) { m_accessTime = calendarSeconds; }
    int getServerId() const { return m_serverId; }
    void setServerId(int id) { m_serverId = id; }
    unsigned getServerCount() const { return m_serverCount; }
    void setServerCount(unsigned count) { m_serverCount = count; }

    /// Lord effects are rebuilt by CLogicStateManager. An absent one reads 0.
    void setEffectInfo(const NumberValue& effect);
    void setEffectInfo(const std::vector<NumberValue>& effects);
    void clearEffectInfo() { m_effects.clear(); }
    int getEffectValue(EffectType effect) const;
    /// The effect as a fraction: 0.5 for +50 %.
    float getLordEffectPerValue(EffectType effect) const;
    /// A duration shortened by a speed effect. A negative effect never lengthens it.
    unsigned getTimeSpeed(EffectType effect, unsigned seconds) const;

    int64_t getExtraAttr(ExtraAttributeNumber attribute) const;
    /// The league cool-down arrives as seconds and is kept as its end on the local clock.
    void setExtraAttr(ExtraAttributeNumber attribute, int64_t value);
    /// Seconds left.
    int getLeagueCoolDown() const;

    int getMaxMarchCount() const;
    /// Building work with at most this many seconds left is finished free.
    int getBuildingFreeTime() const;
    int getHeroInQueueCount() const;

    /// The gold that makes up for what the player lacks of each resource, and pays for each time in full.
    int64_t getResourceAndTimeCost(const std::vector<NumberValue>& needs) const;
    int64_t getSingleTimeCost(AttributeNumber kind, int amount) const;
    /// The gold that buys the items which the bag lacks.
    int64_t getItemCost(const std::vector<NumberValue>& items) const;

private:
    std::string m_accessKey;
    std::string m_account;
    std::string m_reconnectToken;
    int64_t m_jovId = 0;
    int64_t m_accessTime = 0;
    bool m_bound = false;
    int m_serverId = 0;
    unsigned m_serverCount = 0;
    std::unordered_map<EffectType, int> m_effects;
    std::unordered_map<ExtraAttributeNumber, int64_t> m_extraAttributes;
    DelayCallerPtr m_leagueCoolDownCall;
};

/// Never null.
PlayerUser* GetMainPlayer();
