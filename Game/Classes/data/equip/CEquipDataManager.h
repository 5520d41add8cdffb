#pragma once

#include "base/CallbackList.h"
#include "config/equip/HeroEquipConfig.h"
#include "data/Manager.h"
#include "net/messages/equip.h"

#include <map>

/// A piece of the player's with its table row.
struct clientEquipData {
    int keyID = 0;
    EquipData data;
    /// A default row when the table has none.
    Stu_Equip_Cfg config;
};

/// The player's equipment. It keeps the heroes' slots in step with the worn pieces, sends the equipment requests and
/// shows their results.
class CEquipDataManager : public Manager<CEquipDataManager>, public IGameReloaded {
public:
    using Pieces = std::map<int, clientEquipData>;
    /// The extra attributes, and the re-rolled ones, that a piece keeps: more than the tables give any piece (the
    /// sample's give two at most), so that a piece costs the same whatever list the server sends with it.
    static constexpr size_t kMostExtraAttributes = 16;

    const Pieces& getAllEquipInfo() const { return m_all; }
    const Pieces& getAllEquipBagInfo() const { return m_warehouse; }
    /// Any piece, one in the warehouse, or a worn one. The next message may remove it: keep the key id.
    const clientEquipData* getPlayerEquipInfoByKeyID(int keyId) const { return findRow(m_all, keyId); }
    const clientEquipData* getEquipBagInfoByKeyID(int keyId) const { return findRow(m_warehouse, keyId); }
    const clientEquipData* getHeroEquipInfoByKeyID(int keyId) const { return findRow(m_worn, keyId); }
    /// The warehouse's pieces for a slot, best first.
    std::vector<clientEquipData> getEquipBagByType(EquipType type) const;
    /// The worn pieces for a slot.
    std::vector<clientEquipData> getHeroEquipByType(EquipType type) const;
    /// The level that the player's buildings let such a piece reach; 0 for an unknown one.
    int getEquipLvLimit(int configId) const;

    void sendMsgUpgradEquip(int keyId, int targetLevel, bool useGold) const;
    void sendMsgUpdateQuality(int keyId, const std::vector<int>& materials) const;
    void sendMsgMakeEquip(int configId, const std::vector<int>& materials) const;
    void sendMsgRefineEquip(int keyId, bool useGold) const;
    /// Hero 0 takes the piece off.
    void sendMsgWearEquip(int heroId, int keyId) const;
    void sendMsgDelEquip(int keyId) const;
    void sendMsgSaveRefine(int keyId) const;

    /// Called with the key id of a piece that has been added or changed.
    void bindUpdateEquipInfo(const CallbackOwner* owner, std::function<void(int keyId)> callback);
    void unBindUpdateEquipInfo(const CallbackOwner* owner) { m_listeners.unbind(owner); }

    void OnGameReloaded() override;

private:
    void init() override;

    void onRevAllEquipInfo(const CMSG_SYN_ALL_EQUIP& message);
    void onRevUpdateEquipInfo(const CMSG_UPDATE_ONE_EQUIP& message);
    void onRevDelEquip(const CMSG_DEL_ONE_EQUIP& message);
    void onRevOperateResult(const CMSG_EQUIP_OPERATE_RESULT& message);

    /// Null for a record without a key id, which is no piece, and for one of an equipment id that the tables do not
    /// hold, which is not kept.
    const clientEquipData* file(const EquipData& piece);

    Pieces m_all;
    Pieces m_warehouse;
    Pieces m_worn;
    CallbackList<int> m_listeners;
};
