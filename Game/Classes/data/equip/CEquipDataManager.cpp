/*
 * Holds the player's equipment in maps by key id and turns the screens' actions into requests to
 * the server. The send methods change nothing here: the maps change when a message comes back.
 * Every piece received passes through file(), which puts it into the full map and into exactly one
 * of the warehouse and worn maps. Worn pieces are then copied into their heroes' slots, and the
 * hero data and, for a single piece, the bound callbacks are told.
 */
#include "data/equip/CEquipDataManager.h"

#include "Engine/core/Log.h"
#include "UI/equip/forge/HeroEquipPicture.h"
#include "UI/equip/forge/NewEquipGet.h"
#include "UI/framework/tips/CSystemTip.h"
#include "base/ServerStores.h"
#include "config/equip/HeroEquipConfig.h"
#include "data/city/CBuildingDataManager.h"
#include "data/hero/HeroDataManager.h"
#include "net/MessageSubject.h"

#include <algorithm>
#include <limits>
#include <tuple>

namespace {

/// Puts a worn piece into its slot in the wearer's record.
void dressWearer(const clientEquipData& piece)
{
    ClientHeroInfo* const hero = HeroDataManager::singleton()->getHeroInfoByID(piece.data.heroID);
    if (!hero)
        return;
    // The slots are edited in a copy and handed back whole. If no slot matches the position, the
    // copy goes back unchanged.
    std::vector<EquipData> slots = hero->equips;
    if (EquipData* const slot = rowAtLevel(slots, static_cast<int>(piece.config.Position)))
        *slot = piece.data;
    hero->setHeroEquipData(slots);
    hero->calculateHeroPower();
}

void showQualityResult(bool succeeded)
{
    CSystemTip::showTid(succeeded ? "herouinew_equipstrengthencue_success" : "herouinew_equipstrengthencue_lose");
}

} // namespace

void CEquipDataManager::init()
{
    MessageSubject* const hub = MessageSubject::singleton();
    hub->registerListener(this, &CEquipDataManager::onRevAllEquipInfo);
    hub->registerListener(this, &CEquipDataManager::onRevUpdateEquipInfo);
    hub->registerListener(this, &CEquipDataManager::onRevDelEquip);
    hub->registerListener(this, &CEquipDataManager::onRevOperateResult);
}

void CEquipDataManager::OnGameReloaded()
{
    // Only the pieces go; callbacks bound to updates stay bound.
    m_all.clear();
    m_warehouse.clear();
    m_worn.clear();
}

std::vector<clientEquipData> CEquipDataManager::getEquipBagByType(EquipType type) const
{
    std::vector<clientEquipData> pieces;
    for (const auto& [keyId, piece] : m_warehouse) {
        const Stu_Equip_Cfg* const row = HeroEquipConfig::singleton()->getEquipConfig(piece.data.configID);
        if (row && row->Position == type)
            pieces.push_back(piece);
    }
    // Quality decides first, then level, then the table id: a piece of quality 4 at level 1 comes
    // before one of quality 3 at level 30.
    const auto rank = [](const clientEquipData& piece) {
        return std::tuple(piece.config.Quality, piece.data.level, piece.data.configID);
    };
    // Pieces of equal rank keep the map's order, the lower key id first, so the list does not
    // shuffle between calls.
    std::stable_sort(pieces.begin(), pieces.end(), [&](const auto& a, const auto& b) { return rank(a) > rank(b); });
    return pieces;
}

std::vector<clientEquipData> CEquipDataManager::getHeroEquipByType(EquipType type) const
{
    std::vector<clientEquipData> pieces;
    for (const auto& [keyId, piece] : m_worn) {
        if (piece.config.Position == type)
            pieces.push_back(piece);
    }
    return pieces;
}

int CEquipDataManager::getEquipLvLimit(int configId) const
{
    const HeroEquipConfig* const table = HeroEquipConfig::singleton();
    const Stu_Equip_Cfg* const row = table->getEquipConfig(configId);
    if (!row)
        return 0;

    // Level 1 needs no building, and each stage whose building is high enough adds one level. If
    // stages 1 to 3 are met and stage 4 is not, the result is 4, or MaxLv if that is lower.
    int reachable = 1;
    for (int stage = 1; stage <= std::ssize(table->getVecStrongConfig(row->Strong_Type)); ++stage) {
        const Stu_Strong_Type_Cfg* const needs = table->getStrongTypeConfig(row->Strong_Type, stage);
        // A stage without a row is passed over: it neither adds a level nor ends the count.
        if (!needs)
            continue;
        const auto building = static_cast<BuildingType>(needs->needBuildingType);
        // The first unmet stage ends the count, even if the buildings would meet a later one.
        if (CBuildingDataManager::singleton()->getHighestLvl(building) < needs->needBuildingLevel)
            break;
        ++reachable;
    }
    return std::min(row->MaxLv, reachable);
}

void CEquipDataManager::sendMsgUpgradEquip(int keyId, int targetLevel, bool useGold) const
{
    CMSG_EQUIP_UPGRADE_REQUEST request;
    request.keyId = keyId;
    request.useGold = useGold;
    request.targetLevel = targetLevel;
    sendMessage(request);
}

void CEquipDataManager::sendMsgUpdateQuality(int keyId, const std::vector<int>& materials) const
{
    CMSG_EQUIP_UP_QUALITY_REQUEST request;
    request.keyId = keyId;
    request.materials = materials;
    sendMessage(request);
}

void CEquipDataManager::sendMsgMakeEquip(int configId, const std::vector<int>& materials) const
{
    CMSG_CREATE_EQUIP_REQUEST request;
    request.configId = configId;
    request.materials = materials;
    sendMessage(request);
}

void CEquipDataManager::sendMsgRefineEquip(int keyId, bool useGold) const
{
    CMSG_REFINE_EQUIP_REQUEST request;
    request.keyId = keyId;
    request.useGold = useGold;
    sendMessage(request);
}

void CEquipDataManager::sendMsgWearEquip(int heroId, int keyId) const
{
    CMSG_WEAR_EQUIP_REQUEST request;
    request.keyId = keyId;
    request.heroId = heroId;
    sendMessage(request);
}

void CEquipDataManager::sendMsgDelEquip(int keyId) const
{
    CMSG_DEL_EQUIP_REQUEST request;
    request.keyId = keyId;
    sendMessage(request);
}

void CEquipDataManager::sendMsgSaveRefine(int keyId) const
{
    CMSG_SAVE_REFINE_EQUIP request;
    request.keyId = keyId;
    sendMessage(request);
}

void CEquipDataManager::bindUpdateEquipInfo(const CallbackOwner* owner, std::function<void(int)> callback)
{
    m_listeners.bind(owner, std::move(callback));
}

const clientEquipData* CEquipDataManager::file(const EquipData& piece)
{
    // Key id 0 marks a record that holds no piece.
    if (piece.keyID == 0)
        return nullptr;
    // A piece that the tables do not hold is not kept: the maps hold no piece that no screen could show.
    const HeroEquipConfig& tables = *HeroEquipConfig::singleton();
    const Stu_Equip_Cfg* const row = tables.getEquipConfig(piece.configID);
    // A refusal comes before any map is touched, so a record already held under this key id stays
    // as it was.
    if (!row || !takesRecord(m_all, piece.keyID))
        return nullptr;
    // Map entries do not move when others are added, so the pointer returned below stays valid
    // until this piece is erased.
    clientEquipData& entry = m_all[piece.keyID];
    entry = {piece.keyID, piece, *row};
    // Of its extra attributes, those the tables know.
    for (std::vector<uint32_t>* extras : {&entry.data.extraAttributes, &entry.data.rerolledAttributes}) {
        // The ids are unsigned but the table is asked with an int, so one above 2,147,483,647 is
        // dropped before the cast could change its value.
        std::erase_if(*extras, [&](uint32_t id) {
            return id > static_cast<uint32_t>(std::numeric_limits<int>::max()) ||
                   !tables.getEquipExtraBuffConfig(static_cast<int>(id));
        });
        // The cut comes after the unknown ids are gone, so they take no places from known ones.
        keepTheFirst(*extras, kMostExtraAttributes);
    }

    // The second map receives a copy of the entry, so this has to follow the trimming above or the
    // two maps would differ. Erasing from the opposite map moves a piece that was just put on or
    // taken off, and does nothing for a new one.
    const bool isWorn = piece.heroID != 0;
    (isWorn ? m_worn : m_warehouse)[piece.keyID] = entry;
    (isWorn ? m_warehouse : m_worn).erase(piece.keyID);
    return &entry;
}

void CEquipDataManager::onRevAllEquipInfo(const CMSG_SYN_ALL_EQUIP& message)
{
    // The list names every piece the player holds, so it replaces what was held.
    m_all.clear();
    m_warehouse.clear();
    m_worn.clear();
    size_t unknown = 0;
    for (const EquipData& piece : message.pieces) {
        // An empty record also gives null, but it is not an unknown piece and is not counted.
        if (!file(piece) && piece.keyID != 0)
            ++unknown;
    }
    if (unknown > 0)
        engine::log("The equipment list names %zu pieces that the tables do not hold; they are dropped.", unknown);
    // The heroes are dressed from the filed records, whose attributes are already trimmed, and not
    // from the message.
    for (const auto& [keyId, piece] : m_worn)
        dressWearer(piece);
    // The callbacks of bindUpdateEquipInfo do not run for a full list; this is the only signal
    // sent.
    HeroDataManager::singleton()->onLogicStateChanged();
}

void CEquipDataManager::onRevUpdateEquipInfo(const CMSG_UPDATE_ONE_EQUIP& message)
{
    const clientEquipData* const piece = file(message.piece);
    if (!piece)
        return;
    // A piece taken off stays in its former wearer's slot until the server sends that hero.
    if (piece->data.heroID != 0)
        dressWearer(*piece);
    // The callbacks run after the maps and the wearer's slots are up to date, so they can look the
    // piece up by its key id.
    m_listeners.notify(piece->keyID);
    HeroDataManager::singleton()->onLogicStateChanged();
}

void CEquipDataManager::onRevDelEquip(const CMSG_DEL_ONE_EQUIP& message)
{
    // Erasing a key that a map lacks does nothing, so there is no need to know whether the piece
    // was worn.
    m_all.erase(message.keyId);
    m_warehouse.erase(message.keyId);
    m_worn.erase(message.keyId);
}

void CEquipDataManager::onRevOperateResult(const CMSG_EQUIP_OPERATE_RESULT& message)
{
    using enum CMSG_EQUIP_OPERATE_RESULT::Operation;
    if (message.operation == RaiseQuality) {
        // Raising quality reports success and failure alike, whereas a failed forge and the
        // remaining operations show nothing here.
        showQualityResult(message.succeeded);
    } else if (message.operation == Forge && message.succeeded) {
        // The catalogue lists its type again beneath the pop-up that presents the piece.
        HeroEquipPicture::showUI();
        NewEquipGet::showUI(false, {.keyId = message.keyId});
    }
}
