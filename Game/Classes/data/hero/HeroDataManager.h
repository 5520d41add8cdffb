#pragma once

#include "base/CallbackList.h"
#include "base/DelayCaller.h"
#include "data/Manager.h"
#include "data/hero/ClientDrawInfo.h"
#include "data/hero/ClientHeroInfo.h"

#include <unordered_map>

namespace engine {
struct HttpResponse;
}
struct CMSG_HERO_AUTO_RECRUIT_AT_DEFEND_FLAG;
struct CMSG_HERO_DRAW_EXTRA_INFO;
struct CMSG_HERO_DRAW_INFO;
struct CMSG_HERO_DRAW_RETURN;
struct CMSG_HERO_INFO;
struct CMSG_HERO_KILL_MONSTER_AWARD;
struct CMSG_HERO_SKILL_CD;

/// A record for every hero of the table, owned or not, with the lists that the hero screens show; the state of the
/// hero draws; and the exchange of hero snapshots with other players. A soft restart replaces the records, so keep
/// a hero's id rather than its record.
class HeroDataManager : public Manager<HeroDataManager>, public IGameReloaded {
public:
    using HeroIds = std::vector<int>;
    using NetworkHero = std::shared_ptr<const ClientHeroInfo>;
    using NetworkCallback = std::function<void(const NetworkHero&)>;

    /// Null for a hero that the table lacks.
    ClientHeroInfo* getHeroInfoByID(int heroId) const;

    /// The owned heroes: by quality, by power and by level.
    const HeroIds& getActiveHeroID() const { return m_owned; }
    const HeroIds& getHeroIDSortByFightPower() const { return m_ownedByPower; }
    const HeroIds& getHeroIDSortByLevel() const { return m_ownedByLevel; }
    /// The heroes whose chips are still being collected, and those with enough to be recruited.
    const HeroIds& getPreparationHeroID() const { return m_preparing; }
    const HeroIds& getReadinessHeroID() const { return m_ready; }
    /// The handbook: every hero that can be collected.
    const HeroIds& getAllHeroIDSortByStar() const { return m_handbook; }
    /// Replaces `heroIds` with the handbook's heroes of a soldier group.
    void getHeroIDsBySoldierID(int soldierType, HeroIds& heroIds) const;

    /// The neighbours of a hero, wrapping around: among the owned by level, or else among the ready and then the
    /// preparing. 0 for an unknown hero.
    int getLastHeroID(int heroId) const { return _getLastHeroID(heroId, neighboursOf(heroId)); }
    int getNextHeroID(int heroId) const { return _getNextHeroID(heroId, neighboursOf(heroId)); }
    int getLastHandbookHeroID(int heroId) const { return _getLastHeroID(heroId, m_handbook); }
    int getNextHandbookHeroID(int heroId) const { return _getNextHeroID(heroId, m_handbook); }
    /// The first of the list when the hero is not in it; 0 for an empty list.
    static int _getLastHeroID(int heroId, const HeroIds& list);
    static int _getNextHeroID(int heroId, const HeroIds& list);

    /// Adds what the player holds of each resource that the hero's soldiers cost, unless `held` has it already.
    static void _costResChanged(int heroId, ClientHeroInfo::Resources& held);
    /// Applies a server record to one of the player's heroes, and tells nobody. True when it changed.
    bool _heroDataChanged(const HeroInfo& info);
    /// Asks to use the hero's skill, unless it is cooling down.
    void onHeroCastSkill(int heroId);
    /// Folds every hero's effects anew.
    void onLogicStateChanged();

    /// Each replaces the owner's earlier callback. A soft restart drops those of the first two kinds.
    void registerHeroDataChangedCallback(const CallbackOwner* owner, std::function<void(const HeroIds&)> callback);
    void unregisterHeroDataChangedCallback(const CallbackOwner* owner) { m_dataListeners.unbind(owner); }
    void registerHeroCountChanged(const CallbackOwner* owner,
                                  std::function<void(unsigned before, unsigned after)> callback);
    void unRegisterHeroCountChanged(const CallbackOwner* owner) { m_ownedCountListeners.unbind(owner); }
    void registerReadnessHeroCountChanged(const CallbackOwner* owner, std::function<void(unsigned)> callback);
    void unregisterReadnessHeroCountChanged(const CallbackOwner* owner) { m_readyCountListeners.unbind(owner); }
    /// Announces changed heroes; also for whoever has changed a record from outside.
    void _onCallback(const HeroIds& heroIds) const { m_dataListeners.notify(heroIds); }

    const ClientDrawInfo& getClientDrawInfo() const { return m_drawInfo; }
    bool isHaveFreeDrawTimes() const { return m_drawInfo.freeDrawCount > 0 || m_drawInfo.freeGoldDrawCount > 0; }
    /// Whether the last draw of each size was paid with a ticket; the draw dialogs keep these.
    bool isOneDrawUseItem() const { return m_oneDrawUsedItem; }
    bool isTenDrawUseItem() const { return m_tenDrawUsedItem; }
    void setOneDrawUseItem(bool used) { m_oneDrawUsedItem = used; }
    void setTenDrawUseItem(bool used) { m_tenDrawUsedItem = used; }
    /// There is one such pair of callbacks. `onDrawn` is called before the result is shown.
    void registerDrawInfoChangedCallback(const CallbackOwner* owner,
                                         std::function<void(const ClientDrawInfo&)> onChanged,
                                         std::function<void(const CMSG_HERO_DRAW_RETURN&)> onDrawn);
    void unregisterDrawInfoChangedCallback();

    /// What a player's uploaded hero is fetched by.
    static std::string snapshotName(int64_t playerId, int heroId);
    /// Null unless the snapshot has been fetched within the last ten minutes.
    NetworkHero getNetworkHeroInfo(const std::string& name) const { return findValue(m_networkHeroes, name); }
    /// Calls back with the hero, at once if it is cached; never if it cannot be had. While a request is under way
    /// only its first callback is kept. Wrap one that may outlive its owner in guarded().
    NetworkHero getNetworkHeroInfoAndCall(const std::string& name, NetworkCallback callback);
    void unbindNetworkCallback(const std::string& name) { m_networkCallbacks.erase(name); }
    /// Uploads a snapshot of one of the player's heroes in the background.
    static void sendHeroToWeb(int heroId);

    void OnGameReloaded() override;

private:
    void init() override;

    void addAllHeroes();
    bool _addHeroInfo(int heroId);
    void _sortHeroID();
    void _setActiveHeroCount(unsigned count);
    void _setReadnessHeroCount(unsigned count);
    void _release();
    HeroIds neighboursOf(int heroId) const;

    void onCmsgHeroInfo(const CMSG_HERO_INFO& message);
    void onCmsgHeroSkillCD(const CMSG_HERO_SKILL_CD& message);
    void onMsgHeroAutoRecurit(const CMSG_HERO_AUTO_RECRUIT_AT_DEFEND_FLAG& message);
    void onItemDataChanged(const std::vector<int>& itemIds);

    void onCmsgHeroDrawInfo(const CMSG_HERO_DRAW_INFO& message);
    void onCmsgHeroDrawExtraInfo(const CMSG_HERO_DRAW_EXTRA_INFO& message);
    void onCmsgHeroDrawReturn(const CMSG_HERO_DRAW_RETURN& message);
    void onCmsgHeroKillMonsterAward(const CMSG_HERO_KILL_MONSTER_AWARD& message);

    void requestHeroInfoCallback(const engine::HttpResponse& response);
    void onNetWorkDataClear();

    std::map<int, std::unique_ptr<ClientHeroInfo>> m_heroes;
    HeroIds m_owned;
    HeroIds m_ownedByPower;
    HeroIds m_ownedByLevel;
    HeroIds m_preparing;
    HeroIds m_ready;
    HeroIds m_handbook;
    unsigned m_announcedOwnedCount = 0;
    unsigned m_announcedReadyCount = 0;
    CallbackList<const HeroIds&> m_dataListeners;
    CallbackList<unsigned, unsigned> m_ownedCountListeners;
    CallbackList<unsigned> m_readyCountListeners;

    ClientDrawInfo m_drawInfo;
    bool m_oneDrawUsedItem = false;
    bool m_tenDrawUsedItem = false;
    CallbackList<const ClientDrawInfo&> m_drawInfoListener;
    CallbackList<const CMSG_HERO_DRAW_RETURN&> m_drawListener;

    /// A name without a hero is a request under way.
    std::unordered_map<std::string, NetworkHero> m_networkHeroes;
    std::unordered_map<std::string, NetworkCallback> m_networkCallbacks;
    DelayCallerPtr m_networkClear;
};
