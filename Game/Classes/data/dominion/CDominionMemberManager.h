#pragma once

#include "base/VectorRegister.h"
#include "data/Manager.h"
#include "data/player/ILogicState.h"

#include <cstdint>
#include <map>

struct CMSG_SET_DOMINION_OFFICIAL_RESULT;
struct CMSG_SYNC_DOMINION_OFFICIAL_INFO;
struct CMSG_SYNC_DOMINION_SIMPLE_BATTLE_INFO;
struct DominionPlace;
struct SLeagueMemberSynInfo;

/// Hears that the holders of the shown territory's offices have been replaced.
class IDominionMemberMgrListener {
public:
    virtual ~IDominionMemberMgrListener() = default;
    virtual void onDominionMemberChanged() = 0;
};

/// What the territory's short battle information says.
struct DominionSimpleInfo {
    /// The territory's id is in the low 32 bits.
    uint64_t dominionId = 0;
    uint16_t occupiedPlaces = 0;
    uint16_t heroCount = 0;
    uint16_t heroLimit = 0;
    /// Which of the rally's gathering times is chosen.
    uint16_t gatherChoice = 0;
    uint64_t remainingSeconds = 0;
};

/// The offices of one territory, the one last asked about: who holds each, and until when each cools down. It also
/// grants the effects of the player's own office.
class CDominionMemberManager : public Manager<CDominionMemberManager>,
                               public VectorRegister<IDominionMemberMgrListener>,
                               public IGameReloaded,
                               public ILogicState {
public:
    ~CDominionMemberManager() override;

    void requestDominionSimple(unsigned dominionId) const;
    /// The answer opens the offices dialog.
    void requestDominionPlace(unsigned dominionId) const;

    const DominionSimpleInfo& getDominionSimpleInfo() const { return m_simpleInfo; }
    unsigned getCurDominionID() const { return m_dominionId; }
    const std::map<unsigned, uint64_t>& getHolders() const { return m_holders; }
    /// Null when the office is vacant or its holder has left the league.
    const SLeagueMemberSynInfo* getMemberByPlace(unsigned placeId) const;
    /// Server time; 0 for an office that the last list did not name.
    unsigned getCoolTimeByPlace(unsigned placeId) const;

    /// In the territory shown. The answer changes the holders.
    void grantPlayer(unsigned placeId, unsigned long long playerId) const;
    void requestGrantPlace(unsigned placeId, unsigned long long& playerId) const;
    void grantPlayer(unsigned dominionId, unsigned placeId, unsigned long long playerId) const;
    /// These vacate the office at once; a refusal puts the holder back.
    void dismissPlayer(unsigned placeId);
    void dismissPlayer(unsigned placeId, unsigned dominionId, const unsigned long long& playerId);
    void dismissPlayerWithoutNoticeServer(unsigned placeId, unsigned dominionId);

    /// The player's own office; 0, 0 for none.
    void synSelfPlace(int dominionId, int placeId);
    const DominionPlace* getSelfPlace() const { return m_selfPlace; }
    void onOfficalChange();
    void dispathMember() const { notifyListeners(&IDominionMemberMgrListener::onDominionMemberChanged); }

    /// Withdraws the own office, whose account may be gone.
    void OnGameReloaded() override { synSelfPlace(0, 0); }
    LogicStateType getType() const override { return LogicStateType::DominionOffice; }
    void calculateState() override;

private:
    /// A holder taken from his office before the server has agreed.
    struct Vacated {
        unsigned dominionId = 0;
        unsigned placeId = 0;
    };

    void init() override;
    void vacate(unsigned placeId, unsigned dominionId);
    void restoreVacated(uint64_t playerId);
    static void redrawPlace(unsigned placeId);

    void onMsgDominionInfo(const CMSG_SYNC_DOMINION_SIMPLE_BATTLE_INFO& message);
    void onMsgPlaceInfo(const CMSG_SYNC_DOMINION_OFFICIAL_INFO& message);
    void onMsgOfficeResult(const CMSG_SET_DOMINION_OFFICIAL_RESULT& message);

    DominionSimpleInfo m_simpleInfo;
    unsigned m_dominionId = 0;
    std::map<unsigned, uint64_t> m_holders;
    std::map<unsigned, unsigned> m_coolDowns;
    /// By the holder's player id.
    std::map<uint64_t, Vacated> m_vacated;
    const DominionPlace* m_selfPlace = nullptr;
};
