#pragma once

#include "base/CallbackList.h"
#include "data/Manager.h"

#include <map>
#include <vector>

struct CMSG_HERO_CANDIDATE_QUEUE_INFO;
struct CMSG_HERO_QUEUE_ARMY_RETURN;
struct CMSG_HERO_QUEUE_EXPEDITION_INFO;

/// The teams of heroes that the player has composed in advance (preset queues) and those that are out on a march.
class HeroQueueDataManager : public Manager<HeroQueueDataManager>, public IGameReloaded {
public:
    using HeroIds = std::vector<int>;

    static constexpr int SC_MAX_QUEUE_COUNT = 5;
    static constexpr int SC_INVALIDE_QUEUE_IDX = -1;

    const std::vector<HeroIds>& getPresetQueues() const { return m_presets; }
    /// Null for an index without a queue.
    const HeroIds* getPresetQueueInfoByIndex(int index) const;
    bool isHeroInOtherQueue(int index, int heroId) const;
    /// Replaces a preset queue; an index past the last one appends. Both edits send the whole set to the server.
    void onHeroPresetQueueInfoChanged(int index, const HeroIds& heroes);
    void removePresetQueueInfoByIndex(int index);

    void registerPresetQueueInfoChanged(const CallbackOwner* owner, std::function<void()> callback);
    void unregisterPresetQueueInfoChanged(const CallbackOwner* owner) { m_callbacks.unbind(owner); }

    /// Null for an unknown queue.
    const HeroIds* getExpeditionQueueByID(int queueId) const;
    bool isAllHeroAtHome() const { return m_marches.empty(); }
    /// These count the marches without heroes too.
    bool haveExpedition() const { return marchesOut() > 0; }
    int getExpeditionQueueCount() const { return static_cast<int>(marchesOut()); }
    /// Whether one more march may start. If not, it tells the player how to get more slots.
    bool canExpedition() const;

    /// The dispatch dialog's automatic-recruit switch, which the device settings file stores.
    bool isAutoRecruit() const { return m_autoRecruit; }
    void setAutoRecruit(bool on) { m_autoRecruit = on; }
    /// Also saves that file.
    void setAutoRecruitForUI(bool on);

    void OnGameReloaded() override;

private:
    void init() override;
    void onCmsgHeroCandidateQueueInfo(const CMSG_HERO_CANDIDATE_QUEUE_INFO& message);
    void onCmsgHeroQueueExpeditionInfo(const CMSG_HERO_QUEUE_EXPEDITION_INFO& message);
    void onCmsgHeroQueueArmyReturn(const CMSG_HERO_QUEUE_ARMY_RETURN& message);

    int64_t marchesOut() const;
    void _sendPresetQueueInfoToServer() const;
    /// Marks every owned hero as at home or out.
    void _resetHeroStatus() const;

    std::vector<HeroIds> m_presets;
    CallbackList<> m_callbacks;
    std::map<int, HeroIds> m_marches;
    bool m_autoRecruit = true;
};
