/*
 * Fills the report records from JSON, one load method to a record, each pairing a key with the
 * member that receives it. An outer record hands the same reader down to its parts, so a battle
 * detail descends from its rounds to their players and on to heroes, traps and towers. Single
 * values and single nested records go through read, lists of records through readObject. Nothing
 * is interpreted or cross-checked here: what a kind means for the other fields is settled by the
 * rules in ReportKinds.h.
 */
#include "data/mail/ReportRecords.h"

#include "base/JsonReader.h"

void BattleReport::Resource::load(base::JsonReader& reader)
{
    reader.read("key", key);
    reader.read("value", value);
}

void BattleReport::ResourceEx::load(base::JsonReader& reader)
{
    reader.read("type", type);
    reader.read("id", id);
    reader.read("val", val);
}

// Battle reports, the newer monster reports and battle details share this record for their two
// sides, so a key changed here changes the reading of three bodies. The name stays text even where
// it is an id: a monster numbered 12 arrives as "12", and whoever looks it up has to convert it.
void BattleReport::SideInfo::load(base::JsonReader& reader)
{
    reader.read("server_id", server_id);
    reader.read("server_name", server_name);
    reader.read("name", name);
    // The key has to match the server's spelling, as do the "dominon" keys. Correcting the string
    // would look for a key that the body does not have.
    reader.read("leguage", leguage);
    reader.read("tf_dominon_id", tf_dominon_id);
    reader.read("head", head);
    reader.read("posx", posx);
    reader.read("posy", posy);
    reader.read("power", power);
    reader.read("amount", amount);
    reader.read("kill", kill);
    reader.read("loss", loss);
    reader.read("injured", injured);
    reader.read("survival", survival);
    reader.read("trap_loss", trap_loss);
}

void BattleReport::load(base::JsonReader& reader)
{
    // Stored as it comes. By battlereport::isAttack, 7 is an attack, since 7 % 2 is 1, while 10
    // counts as a defence although its constant is called kGuardsAttack.
    reader.read("type", type);
    reader.read("detail", detail);
    reader.read("victory", victory);
    reader.read("dominon_occupied", dominon_occupied);
    reader.readObject("resource", resource);
    reader.read("attack_side", attack_side);
    reader.read("defend_side", defend_side);
    reader.read("my_injured_amount", my_injured_amount);
    reader.read("my_wounded_amount", my_wounded_amount);
    reader.read("my_castle_level", my_castle_level);
    // A value of 2500 stands for 25 percent.
    reader.read("vip_protect_rate", vip_protect_rate);
    reader.read("conquer_server_id", conquer_server_id);
    reader.read("revenge_value", revenge_value);
    reader.read("expedition_type", expedition_type);
    reader.read("dominion_stage", dominion_stage);
    reader.readObject("resource_ex", resource_ex);
}

void MonsterExBattleReport::load(base::JsonReader& reader)
{
    reader.read("type", type);
    reader.read("server_id", server_id);
    reader.read("bFirstKill", bFirstKill);
    reader.read("bWin", bWin);
    reader.read("nExp", nExp);
    reader.read("detail_id", detail_id);
    reader.read("record_id", record_id);
    reader.read("attack_side", attack_side);
    reader.read("defend_side", defend_side);
    // Both drop lists hold BattleReport::Resource, so an entry here has the keys "key" and
    // "value". The older monster report uses the same two list names for entries of another shape,
    // so neither body can be read as the other.
    reader.readObject("first_kill_drop", first_kill_drop);
    reader.readObject("drop", drop);
    reader.read("my_castle_level", my_castle_level);
    reader.read("my_injured_amount", my_injured_amount);
    reader.read("my_wounded_amount", my_wounded_amount);
}

void MonsterBattleReport::DropItem::load(base::JsonReader& reader)
{
    reader.read("nType", nType);
    reader.read("nItemID", nItemID);
    reader.read("nCount", nCount);
}

void MonsterBattleReport::load(base::JsonReader& reader)
{
    reader.read("server_id", server_id);
    reader.read("nMonsterID", nMonsterID);
    reader.read("nMonsterPosX", nMonsterPosX);
    reader.read("nMonsterPosY", nMonsterPosY);
    reader.read("bFirstKill", bFirstKill);
    reader.read("bWin", bWin);
    reader.read("nExp", nExp);
    // The player's figures lie flat in this body, where the newer report nests them in a side
    // record.
    reader.read("battle", battle);
    reader.read("army", army);
    reader.read("loss", loss);
    reader.read("injured", injured);
    reader.read("survival", survival);
    reader.readObject("first_kill_drop", first_kill_drop);
    reader.readObject("drop", drop);
}

void BattleDetailReport::BattlePlayer::BattleHero::load(base::JsonReader& reader)
{
    reader.read("id", id);
    reader.read("level", level);
    reader.read("star", star);
    reader.read("h_kill", h_kill);
    reader.read("a_kill", a_kill);
    reader.read("loss", loss);
    reader.read("alive", alive);
    reader.read("station", station);
    reader.read("army_id", army_id);
    reader.read("army_level", army_level);
}

void BattleDetailReport::BattlePlayer::BattleTrap::load(base::JsonReader& reader)
{
    reader.read("id", id);
    reader.read("type", type);
    reader.read("kill", kill);
    reader.read("loss", loss);
    reader.read("alive", alive);
}

void BattleDetailReport::BattlePlayer::BattleTower::load(base::JsonReader& reader)
{
    reader.read("id", id);
    reader.read("level", level);
    reader.read("kill", kill);
}

void BattleDetailReport::BattlePlayer::load(base::JsonReader& reader)
{
    reader.read("id", id);
    reader.read("name", name);
    reader.read("league", league);
    reader.read("queue_id", queue_id);
    reader.readObject("heros", heros);
    reader.readObject("traps", traps);
    reader.readObject("towers", towers);
}

// Serves both for a single round and for the detail's summary, so a key added here is looked for
// in both.
void BattleDetailReport::BattleRound::load(base::JsonReader& reader)
{
    reader.readObject("attackers", attackers);
    reader.readObject("defenders", defenders);
}

void BattleDetailReport::FightAddition::ArmyAddition::load(base::JsonReader& reader)
{
    reader.read("attack", attack);
    reader.read("defend", defend);
    reader.read("speed", speed);
    reader.read("life", life);
}

// By the numbering that the header gives, the four armies take four numbers apiece, 1 to 16, and
// the last three attacks 17 to 19: cavalry speed is 4 + 3 = 7. Reading goes by key, so the order
// of these lines does not affect it.
void BattleDetailReport::FightAddition::load(base::JsonReader& reader)
{
    reader.read("infantry", infantry);
    reader.read("cavalry", cavalry);
    reader.read("airForce", airForce);
    reader.read("mechanize", mechanize);
    reader.read("rocket_attack", rocket_attack);
    reader.read("stone_attack", stone_attack);
    reader.read("bowling_attack", bowling_attack);
}

void BattleDetailReport::load(base::JsonReader& reader)
{
    reader.read("id", id);
    reader.read("time", time);
    // Numbered by battledetail::Kind, not as a battle report's type is: 5 is a guards' attack here
    // but a territory attack there.
    reader.read("type", type);
    reader.read("attack_side", attack_side);
    reader.read("defend_side", defend_side);
    reader.read("summary", summary);
    reader.readObject("rounds", rounds);
    reader.read("main_atk_addition", main_atk_addition);
    reader.read("main_def_addition", main_def_addition);
    reader.read("conquer_server_id", conquer_server_id);
}
