/*
 * Loads the rule constants from global.xml while the object is being built, and picks the harbour
 * event's starting value. `init` first gathers march costs from the Building elements, then sweeps
 * all children of the root for attributes that may stand anywhere, and last runs a reader for each
 * topic on elements looked up by name. Most values go through `read`, which keeps the header's
 * default when the attribute is absent. The exceptions assign regardless, and are noted where they
 * matter.
 */
#include "config/settings/CGlobalConfig.h"

#include "base/Saturate.h"
#include "config/TableReader.h"

namespace {

constexpr int kQualityCaseCount = 10;
constexpr int kTenThousand = 10000;

// A key listed twice keeps its last ratio, and a row without the key attribute is filed under 0.
std::unordered_map<int, double> readRatios(TableRow section, const char* keyName, const char* ratioName)
{
    std::unordered_map<int, double> ratios;
    for (const TableRow row : section.children("List")) {
        ratios[row.integer(keyName)] = row.decimal(ratioName);
    }
    return ratios;
}

/// A row repeats what it leaves out from the row before it.
std::unordered_map<int, ProtectInfo> readProtection(TableRow section)
{
    std::unordered_map<int, ProtectInfo> byLevel;
    // Declared outside the loop so that its values carry over: Level 1 with Rate 50, followed by a
    // bare Level 2, gives level 2 the rate 50 as well.
    ProtectInfo info;
    for (const TableRow row : section.children("List")) {
        row.read("Level", info.Level);
        row.read("Rate", info.Rate);
        byLevel[info.Level] = info;
    }
    return byLevel;
}

/// A missing element keeps the default, but a missing attribute of a present one reads 0.
void readLimit(TableRow element, const char* name, int& out)
{
    // With no Global element the chat limit stays at 20; with one that lacks max_store_count it
    // becomes 0.
    if (element) {
        out = element.integer(name);
    }
}

} // namespace

void CGlobalConfig::init()
{
    const TableFile file("resource/xml/global.xml");
    const TableRow root = file.root();
    for (const TableRow building : root.children("Building")) {
        for (const std::vector<int>& group : building.groups("MovePower")) {
            // A pair needs a march kind and a cost; a shorter group is skipped and further numbers
            // are ignored. This map sees Building elements only, while the sweep below collects
            // the same attribute from every child into `m_vigourCosts`.
            if (group.size() >= 2) {
                m_movePowerCosts[group[0]] = group[1];
            }
        }
    }
    for (const TableRow element : root.children()) {
        readSharedAttributes(element);
    }
    readCosts(root);
    readChat(root);
    readWar(root);
    readHeroes(root);
}

/// These may stand on any child of the root; a later element overrides an earlier one.
void CGlobalConfig::readSharedAttributes(TableRow element)
{
    element.read("Build_FreeTime", Build_FreeTime);
    element.read("Employ_Gold", Employ_Gold);
    element.read("Employ_Time", Employ_Time);
    element.read("ResBuild_SpeedUp_Double", ResBuild_SpeedUp_Double);
    element.read("ResBuild_SpeedUp_Time", ResBuild_SpeedUp_Time);
    element.read("QueueCount", QueueCount);
    element.read("HeroCountInQueue", HeroCountInQueue);
    element.read("QueueMaxCount", QueueMaxCount);
    element.read("MaxHeroCountInQueue", MaxHeroCountInQueue);
    element.read("MaxSkillPower", MaxSkillPower);
    element.read("MaxVigour", MaxVigour);
    if (element.has("VigourTime")) {
        VigourTime = element.integer("VigourTime");
    }

    // Only the file's last element counts for these.
    QualityCase.clear();
    // Absent numbers are closed up: if only QualityCase1 and QualityCase3 exist, they take the
    // indexes 0 and 1.
    for (int number = 1; number <= kQualityCaseCount; ++number) {
        if (const char* text = element.attribute(("QualityCase" + std::to_string(number)).c_str())) {
            QualityCase.emplace_back(text);
        }
    }

    // Unlike the list above, this map is not cleared, so costs add up over all elements, and a
    // kind given again takes the later cost.
    for (const auto& [marchKind, cost] : element.pairs("MovePower")) {
        m_vigourCosts[marchKind] = cost;
    }
}

void CGlobalConfig::readCosts(TableRow root)
{
    const std::vector<int> headCost = root.child("ChangeAppearance").integers("ChangeAppearanceCost");
    // Type and amount are set together or not at all; with fewer than two numbers the cost stays
    // at type None and amount 0.
    if (headCost.size() >= 2) {
        m_headChangeCostType = static_cast<AttributeNumber>(headCost[0]);
        m_headChangeCost = headCost[1];
    }
    root.child("ChangeName").read("Gold", ChangeNameGold);
    root.child("GoldoCost").child("Gold").read("Gold_cost", Gold_cost);
    root.child("Time").read("time_slot", time_slot);
    root.child("LeagueInviteBroadcastCost").read("Cost", LeagueInviteBroadcastCost);
    root.child("CycleActionLimit").read("Lv", CycleActionLimitLv);
    root.child("NpcHelp").read("Cost", NpcHelpCost);
    root.child("MoveServer").read("ResLimit", MoveServerResLimit);
}

void CGlobalConfig::readChat(TableRow root)
{
    const TableRow chat = root.child("Chat");
    readLimit(chat.child("Global"), "max_store_count", Chat.globalMaxStoreCount);
    readLimit(chat.child("League"), "max_store_count", Chat.leagueMaxStoreCount);
    readLimit(chat.child("Personal"), "max_keep_days", Chat.personalMaxKeepDays);
    readLimit(chat.child("Personal"), "max_store_count", Chat.personalMaxStoreCount);
    readLimit(chat.child("Block"), "max_count", Chat.blockMaxCount);
    readLimit(chat.child("Contact"), "max_count", Chat.contactMaxCount);

    // The three cooldowns are found by position, on the first, second and third row in turn.
    // Reordering the rows in the file would leave these fields at their defaults, such as 5 for
    // `share_monsearch_cd`.
    const TableRow share = root.child("ShareCd").child("Share");
    share.read("share_union_cd", ShareCd.share_union_cd);
    share.next().read("share_rurerev_cd", ShareCd.share_rurerev_cd);
    share.next().next().read("share_monsearch_cd", ShareCd.share_monsearch_cd);
}

void CGlobalConfig::readWar(TableRow root)
{
    root.child("BattleTime").read("castle", BattleTime.castle);
    root.child("BattleTime").read("dominion", BattleTime.dominion);
    // Divides only when the file gave a value, since the default of 0.1 is already a fraction. A
    // rate of 1500 becomes 0.15.
    if (root.child("CityDefend").read("ArmyRate", CityDefendArmyRate)) {
        CityDefendArmyRate /= kTenThousand;
    }
    root.child("DominionWarfare").read("MithrilConsumption", MithrilConsumption);
    root.child("BaseOwnerDominionCount").read("Value", BaseOwnerDominionCount);
    root.child("OfficialAppointment").read("AppointmentTime", AppointmentTime);

    const TableRow defend = root.child("BuildDefendTime");
    defend.read("DefendTime", BuildDefendTime.DefendTime);
    defend.read("DefendCDTime", BuildDefendTime.DefendCDTime);
    defend.read("OccupyDefendCDTime", BuildDefendTime.OccupyDefendCDTime);

    const TableRow monsterSpeed = root.child("AttackMonsterSpeed");
    // The file has a plain decimal here and the field holds ten-thousandths, so 0.25 is stored as
    // 2500.
    AttackMonsterSpeed.Arg = saturate<int>(monsterSpeed.decimal("Arg") * kTenThousand);
    AttackMonsterSpeed.FirstMoveTime = saturate<int>(monsterSpeed.decimal("FirstMoveTime"));

    m_expeditionProtection = readProtection(root.child("AnabasisDefendProtect"));
    m_castleProtection = readProtection(root.child("CastleDefendProtect"));
    m_monsterProtection = readProtection(root.child("MonsterBattleProtect"));
    for (const TableRow row : root.child("HarborCupAction").children("List")) {
        // Bands stay in file order, and `getHarborCupAction` relies on their `End` values rising.
        m_harborBands.push_back({row.integer("Begin"), row.integer("End"), row.integer("Init")});
    }

    const TableRow spying = root.child("Investigation");
    m_spyInfo.speed = spying.integer("speed");
    for (const TableRow row : spying.children()) {
        // The map's ordering is what `costFor` searches by. With costs at levels 1, 5 and 10, a
        // castle of level 3 pays the cost of level 5, a tent of level 3 has none, and nothing
        // above 10 can be scouted.
        m_spyInfo.costByLevel[row.integer("lv")] = row.integer("cost");
    }

    const TableRow dominionRally = root.child("DominionBuildupTime");
    dominionRally.read("Time1", DominionBuildupTime.Time1);
    dominionRally.read("Time2", DominionBuildupTime.Time2);
    dominionRally.read("Time3", DominionBuildupTime.Time3);
    const TableRow castleRally = root.child("CastleBuildupTime");
    castleRally.read("Time1", CastleBuildupTime.Time1);
    castleRally.read("Time2", CastleBuildupTime.Time2);
    castleRally.read("Time3", CastleBuildupTime.Time3);
    castleRally.read("Time4", CastleBuildupTime.Time4);
}

void CGlobalConfig::readHeroes(TableRow root)
{
    // Each table is replaced as a whole, so a missing section leaves it empty and its getter
    // answers 0 for every key.
    m_heroQualityRatios = readRatios(root.child("PowerQuality"), "quality", "QualityRatio");
    m_heroStarRatios = readRatios(root.child("PowerStar"), "Star", "StarRatio");
    m_equipQualityRatios = readRatios(root.child("EquipPowerQuality"), "quality", "QualityRatio");
    root.child("PowerLV").read("LVRatio", PowerLVRatio);
    root.child("EquipPowerLV").read("LVRatio", EquipPowerLVRatio);
    root.child("HeroSkillExp").read("ItselfRate", HeroSkillExpItselfRate);
    root.child("Limit").read("Draw_Gold_Limit", Draw_Gold_Limit);
    root.child("Limit").read("Draw_GoldTen_Limit", Draw_GoldTen_Limit);

    const TableRow draw = root.child("HeroDraw");
    draw.read("ItemFree", HeroDraw.ItemFree);
    draw.read("ItemGold", HeroDraw.ItemGold);
    draw.read("ItemGoldTen", HeroDraw.ItemGoldTen);
}

// Tests only the upper ends, so a value in a gap or below the first `Begin` takes the next band
// up. With bands 1 to 10 starting at 100 and 11 to 20 starting at 200, the value 10 gives 100, and
// 11 gives 200.
int CGlobalConfig::getHarborCupAction(int value) const
{
    for (const HarborBand& band : m_harborBands) {
        if (band.End >= value) {
            return band.Init;
        }
    }
    // Reached when the value lies beyond every band, as 25 does with bands up to 20, or when there
    // are none. The test for an empty list must come first, because `back()` needs an element.
    return m_harborBands.empty() ? 0 : m_harborBands.back().Init;
}
