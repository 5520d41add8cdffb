#include "Sandbox/server/features/Equipment.h"

#include "Sandbox/server/Feature.h"
#include "Sandbox/server/Refuse.h"
#include "Sandbox/server/Server.h"
#include "Sandbox/server/features/City.h"
#include "Sandbox/server/features/Economy.h"
#include "Sandbox/server/features/Heroes.h"
#include "Sandbox/server/features/Items.h"
#include "Sandbox/server/features/Lord.h"
#include "config/equip/EquipQualityOdds.h"
#include "config/equip/HeroEquipConfig.h"
#include "config/item/ItemConfig.h"

#include <algorithm>

namespace sandbox {
namespace {

using Operation = CMSG_EQUIP_OPERATE_RESULT::Operation;

const Stu_Equip_Cfg* rowOf(const EquipData& piece)
{
    return HeroEquipConfig::singleton()->getEquipConfig(piece.configID);
}

EquipData* findPiece(Player& player, int keyId)
{
    auto& pieces = player.state<Armoury>().pieces;
    const auto found = pieces.find(keyId);
    return found == pieces.end() ? nullptr : &found->second;
}

void tellResult(Player& player, int keyId, Operation operation, bool succeeded)
{
    CMSG_EQUIP_OPERATE_RESULT result;
    result.keyId = keyId;
    result.operation = operation;
    result.succeeded = succeeded;
    player.send(result);
}

void sendPiece(Player& player, const EquipData& piece)
{
    CMSG_UPDATE_ONE_EQUIP update;
    update.piece = piece;
    player.send(update);
}

void sendAll(Player& player)
{
    CMSG_SYN_ALL_EQUIP all;
    for (const auto& [keyId, piece] : player.state<Armoury>().pieces)
        all.pieces.push_back(piece);
    player.send(all);
}

/// The other piece of the same slot comes off: a hero wears one of each.
void wear(Player& player, const CMSG_WEAR_EQUIP_REQUEST& request)
{
    EquipData* const piece = findPiece(player, request.keyId);
    if (!piece || (request.heroId != 0 && !findHero(player, request.heroId)))
        return refuse(player, "no such piece or hero");
    std::vector<int> heroes = {piece->heroID, request.heroId};
    if (request.heroId != 0) {
        for (auto& [keyId, other] : player.state<Armoury>().pieces) {
            if (keyId != request.keyId && other.heroID == request.heroId && equipSlotOf(other) == equipSlotOf(*piece)) {
                other.heroID = 0;
                sendPiece(player, other);
            }
        }
    }
    piece->heroID = request.heroId;
    sendPiece(player, *piece);
    std::erase(heroes, 0);
    sendHeroes(player, heroes);
}

/// The level that the player's buildings let a piece reach: each stage of its row needs a building level.
int levelCap(Player& player, const Stu_Equip_Cfg& row)
{
    const HeroEquipConfig& table = *HeroEquipConfig::singleton();
    int reachable = 1;
    for (int stage = 1; stage <= std::ssize(table.getVecStrongConfig(row.Strong_Type)); ++stage) {
        const Stu_Strong_Type_Cfg* const needs = table.getStrongTypeConfig(row.Strong_Type, stage);
        if (!needs)
            continue;
        if (buildingLevel(player, static_cast<BuildingType>(needs->needBuildingType)) < needs->needBuildingLevel)
            break;
        ++reachable;
    }
    return std::min(row.MaxLv, reachable);
}

/// Levels are paid in crystal, the cost of each step being the stage row of the level it starts from; with the
/// gold flag, gold pays for the crystal that is missing.
void upgrade(Player& player, const CMSG_EQUIP_UPGRADE_REQUEST& request)
{
    EquipData* const piece = findPiece(player, request.keyId);
    const Stu_Equip_Cfg* const row = piece ? rowOf(*piece) : nullptr;
    if (!row || request.targetLevel <= piece->level || request.targetLevel > levelCap(player, *row))
        return refuse(player, "no such piece, or a level beyond what the forge allows");
    int64_t crystal = 0;
    for (int level = piece->level; level < request.targetLevel; ++level) {
        const Stu_Strong_Type_Cfg* const step =
            HeroEquipConfig::singleton()->getStrongTypeConfig(row->Strong_Type, level);
        if (step)
            crystal += step->costAmount;
    }
    const std::vector<NumberValue> costs = {{static_cast<int>(AttributeNumber::EquipUpgradePoints),
                                             static_cast<int>(std::min<int64_t>(crystal, INT32_MAX))}};
    if (!(request.useGold ? payWithGold(player, costs) : pay(player, costs))) {
        tellResult(player, request.keyId, Operation::LevelUp, false);
        return refuse(player, "too little crystal or gold");
    }
    piece->level = static_cast<uint8_t>(request.targetLevel);
    sendPiece(player, *piece);
    if (piece->heroID != 0)
        sendHeroes(player, {piece->heroID});
    tellResult(player, request.keyId, Operation::LevelUp, true);
}

/// The materials a recipe takes: one item of each pair's family, in slot order, in the pair's count. Empty when the
/// list does not match the recipe slot for slot.
std::vector<NumberValue> recipeMaterials(const std::vector<NumberValue>& pairs, const std::vector<int32_t>& chosen)
{
    if (pairs.empty() || chosen.size() != pairs.size())
        return {};
    std::vector<NumberValue> materials;
    for (size_t slot = 0; slot < pairs.size(); ++slot) {
        const ItemCfgInfo* const item = ItemConfig::singleton()->getItemInofByID(chosen[slot]);
        if (!item || item->Type != ItemType::EquipMaterial || item->SubType != pairs[slot].first)
            return {};
        materials.push_back({chosen[slot], pairs[slot].second});
    }
    return materials;
}

/// The row of the same kind of piece at a quality; null when the table has none.
const Stu_Equip_Cfg* kindAtQuality(const Stu_Equip_Cfg& row, int quality)
{
    if (row.Quality == quality)
        return &row;
    const HeroEquipConfig& table = *HeroEquipConfig::singleton();
    for (const int id : table.getBestEquipQualityByType(row.Position)) {
        const Stu_Equip_Cfg* other = table.getEquipConfig(id);
        if (other && other->TypeID == row.TypeID && other->Quality == quality)
            return other;
    }
    return nullptr;
}

/// The quality that the materials' odds give on the player's next roll; -1 when they give none.
int rollQuality(Player& player, const std::vector<NumberValue>& pairs, const std::vector<int32_t>& chosen,
                int pieceQuality)
{
    QualityOdds odds = materialOdds(std::vector<int>(chosen.begin(), chosen.end()), pairs, materialTableFacts);
    if (pieceQuality >= 0)
        foldOddsOntoQuality(odds, pieceQuality);
    uint32_t& made = player.state<QualityRolls>().made;
    return qualityOfRoll(odds, qualityRoll(player.accountId(), made++));
}

/// The request names the materials only; the recipe's scroll is taken with them. The piece comes out of the
/// recipe's kind at the quality that the materials' odds roll, whichever quality of it the forge was opened on.
void forge(Player& player, const CMSG_CREATE_EQUIP_REQUEST& request)
{
    const Stu_Equip_Cfg* const row = HeroEquipConfig::singleton()->getEquipConfig(request.configId);
    std::vector<NumberValue> costs =
        row ? recipeMaterials(row->Upgrade_Item, request.materials) : std::vector<NumberValue>{};
    if (costs.empty())
        return refuse(player, "no such equipment, or materials that do not match its recipe");
    if (!row->Upgrade_Reel.empty())
        costs.push_back(row->Upgrade_Reel.front());
    if (!takeItems(player, costs))
        return refuse(player, "too few materials or scrolls");
    const Stu_Equip_Cfg* const made =
        kindAtQuality(*row, rollQuality(player, row->Upgrade_Item, request.materials, -1));
    tellResult(player, giveEquipment(player, (made ? made : row)->ID), Operation::Forge, true);
}

/// The same piece one quality higher, from the rows for its slot; null at the highest quality.
const Stu_Equip_Cfg* nextQualityOf(const Stu_Equip_Cfg& row)
{
    const HeroEquipConfig& table = *HeroEquipConfig::singleton();
    for (const int id : table.getBestEquipQualityByType(row.Position)) {
        const Stu_Equip_Cfg* other = table.getEquipConfig(id);
        if (other && other->TypeID == row.TypeID && other->Quality == row.Quality + 1)
            return other;
    }
    return nullptr;
}

/// A refusal costs nothing. A raise takes its materials and rolls by the odds that the client shows: the piece rises
/// to the quality rolled, or stays as it is when the roll lands on its own quality.
void raiseQuality(Player& player, const CMSG_EQUIP_UP_QUALITY_REQUEST& request)
{
    EquipData* const piece = findPiece(player, request.keyId);
    const Stu_Equip_Cfg* const row = piece ? rowOf(*piece) : nullptr;
    if (!row)
        return refuse(player, "no such piece");
    const Stu_Equip_Cfg* const next = nextQualityOf(*row);
    const std::vector<NumberValue> materials = recipeMaterials(row->QualityUp_Item, request.materials);
    if (!next || materials.empty() || !takeItems(player, materials)) {
        tellResult(player, request.keyId, Operation::RaiseQuality, false);
        return refuse(player, "the piece is at its highest quality, or too few materials");
    }
    const int quality = rollQuality(player, row->QualityUp_Item, request.materials, row->Quality);
    const Stu_Equip_Cfg* const raised = quality > row->Quality ? kindAtQuality(*row, quality) : nullptr;
    if (!raised) {
        tellResult(player, request.keyId, Operation::RaiseQuality, false);
        return;
    }
    piece->configID = raised->ID;
    sendPiece(player, *piece);
    if (piece->heroID != 0)
        sendHeroes(player, {piece->heroID});
    tellResult(player, request.keyId, Operation::RaiseQuality, true);
}

/// A re-roll offers the extra attributes in another order, so that the sandbox needs no random numbers.
void reroll(Player& player, const CMSG_REFINE_EQUIP_REQUEST& request)
{
    EquipData* const piece = findPiece(player, request.keyId);
    const Stu_Equip_Cfg* const row = piece ? rowOf(*piece) : nullptr;
    if (!row)
        return refuse(player, "no such piece");
    if (request.useGold) {
        // Gold pays for the resource that is missing, and one unit price of the material when any of it is missing,
        // as the game shows it; the material held goes with it.
        std::vector<NumberValue> held;
        int64_t materialGold = 0;
        for (const auto& [itemId, count] : row->Extra_NeedITem) {
            const int owned = std::min(itemCount(player, itemId), count);
            if (owned > 0)
                held.push_back({itemId, owned});
            if (owned < count)
                if (const ItemCfgInfo* const item = ItemConfig::singleton()->getItemInofByID(itemId))
                    materialGold += item->Price;
        }
        if (!payWithGold(player, row->Extra_NeedCost, materialGold))
            return refuse(player, "too little gold");
        takeItems(player, held);
    } else if (!canPay(player, row->Extra_NeedCost) || !takeItems(player, row->Extra_NeedITem)) {
        // Both are checked before either is taken, so that a refusal costs nothing.
        return refuse(player, "too few materials or resources");
    } else {
        pay(player, row->Extra_NeedCost);
    }
    piece->rerolledAttributes = piece->extraAttributes;
    std::rotate(piece->rerolledAttributes.begin(),
                piece->rerolledAttributes.begin() + (piece->rerolledAttributes.empty() ? 0 : 1),
                piece->rerolledAttributes.end());
    sendPiece(player, *piece);
}

void keepReroll(Player& player, const CMSG_SAVE_REFINE_EQUIP& request)
{
    EquipData* const piece = findPiece(player, request.keyId);
    if (!piece || piece->rerolledAttributes.empty())
        return refuse(player, "no such piece, or no re-roll to keep");
    piece->extraAttributes = std::exchange(piece->rerolledAttributes, {});
    sendPiece(player, *piece);
    if (piece->heroID != 0)
        sendHeroes(player, {piece->heroID});
}

void remove(Player& player, const CMSG_DEL_EQUIP_REQUEST& request)
{
    EquipData* const piece = findPiece(player, request.keyId);
    if (!piece)
        return refuse(player, "no such piece");
    const int wearer = piece->heroID;
    player.state<Armoury>().pieces.erase(request.keyId);
    CMSG_DEL_ONE_EQUIP removed;
    removed.keyId = request.keyId;
    player.send(removed);
    if (wearer != 0)
        sendHeroes(player, {wearer});
}

void install(Server& server)
{
    server.onLogin(PushOrder::Equipment, sendAll);
    server.on<CMSG_WEAR_EQUIP_REQUEST>(kOwnAlone, wear);
    server.on<CMSG_EQUIP_UPGRADE_REQUEST>(kOwnAlone, upgrade);
    server.on<CMSG_CREATE_EQUIP_REQUEST>(kOwnAlone, forge);
    server.on<CMSG_EQUIP_UP_QUALITY_REQUEST>(kOwnAlone, raiseQuality);
    server.on<CMSG_REFINE_EQUIP_REQUEST>(kOwnAlone, reroll);
    server.on<CMSG_SAVE_REFINE_EQUIP>(kOwnAlone, keepReroll);
    server.on<CMSG_DEL_EQUIP_REQUEST>(kOwnAlone, remove);
}

const Feature kEquipment("equipment", install);

} // namespace

Armoury::Armoury()
{
    const auto add = [this](int configId, uint8_t level, int heroId, std::vector<uint32_t> extras) {
        ++lastKeyId;
        pieces[lastKeyId] = {.keyID = lastKeyId,
                             .level = level,
                             .configID = configId,
                             .heroID = heroId,
                             .extraAttributes = std::move(extras),
                             .rerolledAttributes = {}};
    };
    add(100001, 3, 1001, {5001, 5002});
    add(100006, 2, 1001, {5003});
    add(100011, 1, 1006, {});
    add(100002, 1, 0, {5001});
    add(100007, 1, 0, {});
}

EquipType equipSlotOf(const EquipData& piece)
{
    const Stu_Equip_Cfg* const row = rowOf(piece);
    return row ? row->Position : EquipType::Weapon;
}

int giveEquipment(Player& player, int configId, int level, std::vector<uint32_t> extraAttributes)
{
    Armoury& armoury = player.state<Armoury>();
    EquipData& piece = armoury.pieces[++armoury.lastKeyId];
    piece = {.keyID = armoury.lastKeyId,
             .level = static_cast<uint8_t>(std::clamp(level, 1, 255)),
             .configID = configId,
             .extraAttributes = std::move(extraAttributes),
             .rerolledAttributes = {}};
    sendPiece(player, piece);
    return piece.keyID;
}

int qualityRoll(int64_t accountId, uint32_t n)
{
    // A mix of the account and the count, so that neighbouring players and rolls do not follow one another.
    uint64_t x = static_cast<uint64_t>(accountId) * 0x9E3779B97F4A7C15ULL + n;
    x ^= x >> 30;
    x *= 0xBF58476D1CE4E5B9ULL;
    x ^= x >> 27;
    x *= 0x94D049BB133111EBULL;
    x ^= x >> 31;
    return static_cast<int>(x % 100);
}

} // namespace sandbox
