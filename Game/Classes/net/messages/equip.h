#pragma once

#include "net/Message.h"

/// One piece of equipment.
struct EquipData {
    /// Unique among the player's pieces; 0 stands for an empty slot.
    int32_t keyID = 0;
    uint8_t level = 1;
    /// The row of the equipment table.
    int32_t configID = 0;
    /// The wearer; 0 in the warehouse.
    int32_t heroID = 0;
    /// Extra-buff ids.
    std::vector<uint32_t> extraAttributes;
    /// What the last re-roll gave; they replace the extra attributes if the player keeps them.
    std::vector<uint32_t> rerolledAttributes;

    void fields(auto& io)
    {
        io(keyID, level, idOf(IdKind::EquipmentPiece, configID), idOf(IdKind::Hero, heroID),
           listOf<uint16_t>(extraAttributes), listOf<uint16_t>(rerolledAttributes));
    }
};

struct CMSG_EQUIP_UPGRADE_REQUEST : Message<CMSG_EQUIP_UPGRADE_REQUEST, 910> {
    int32_t keyId = 0;
    /// Gold pays for the crystal that is missing.
    bool useGold = false;
    int32_t targetLevel = 0;

    void fields(auto& io) { io(keyId, useGold, targetLevel); }
};

struct CMSG_EQUIP_UP_QUALITY_REQUEST : Message<CMSG_EQUIP_UP_QUALITY_REQUEST, 911> {
    int32_t keyId = 0;
    /// One item id for each material spent.
    std::vector<int32_t> materials;

    void fields(auto& io) { io(keyId, listOf<uint16_t>(materials)); }
};

struct CMSG_CREATE_EQUIP_REQUEST : Message<CMSG_CREATE_EQUIP_REQUEST, 912> {
    int32_t configId = 0;
    std::vector<int32_t> materials;

    void fields(auto& io) { io(configId, listOf<uint16_t>(materials)); }
};

/// Re-rolls a piece's extra attributes.
struct CMSG_REFINE_EQUIP_REQUEST : Message<CMSG_REFINE_EQUIP_REQUEST, 913> {
    int32_t keyId = 0;
    /// Gold pays for whatever is missing.
    bool useGold = false;

    void fields(auto& io) { io(keyId, useGold); }
};

struct CMSG_WEAR_EQUIP_REQUEST : Message<CMSG_WEAR_EQUIP_REQUEST, 914> {
    int32_t keyId = 0;
    /// 0 takes the piece off.
    int32_t heroId = 0;

    void fields(auto& io) { io(keyId, heroId); }
};

struct CMSG_DEL_EQUIP_REQUEST : Message<CMSG_DEL_EQUIP_REQUEST, 915> {
    int32_t keyId = 0;

    void fields(auto& io) { io(keyId); }
};

/// Keeps the re-rolled attributes.
struct CMSG_SAVE_REFINE_EQUIP : Message<CMSG_SAVE_REFINE_EQUIP, 916> {
    int32_t keyId = 0;

    void fields(auto& io) { io(keyId); }
};

struct CMSG_SYN_ALL_EQUIP : Message<CMSG_SYN_ALL_EQUIP, 917> {
    std::vector<EquipData> pieces;

    void fields(auto& io) { io(listOf<uint16_t>(pieces)); }
};

struct CMSG_UPDATE_ONE_EQUIP : Message<CMSG_UPDATE_ONE_EQUIP, 918> {
    EquipData piece;

    void fields(auto& io) { io(piece); }
};

struct CMSG_DEL_ONE_EQUIP : Message<CMSG_DEL_ONE_EQUIP, 919> {
    int32_t keyId = 0;

    void fields(auto& io) { io(keyId); }
};

struct CMSG_EQUIP_OPERATE_RESULT : Message<CMSG_EQUIP_OPERATE_RESULT, 920> {
    enum class Operation : int32_t { None = 0, Forge = 1, LevelUp = 2, RaiseQuality = 3 };

    /// After forging, the new piece.
    int32_t keyId = 0;
    Operation operation = Operation::None;
    bool succeeded = false;

    void fields(auto& io) { io(keyId, operation, succeeded); }
};
