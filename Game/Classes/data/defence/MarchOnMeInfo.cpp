/*
 * Fills a march record from the JSON text of a watch tower report. The outermost load reads the
 * plain fields itself, while the sponsor, the coordinates, the attackers and the heroes have
 * loaders of their own, with heroes nested inside attackers.
 */
#include "data/defence/MarchOnMeInfo.h"

#include "base/JsonReader.h"

void MarchOnMeInfo::Coord::load(base::JsonReader& reader)
{
    reader.read("x", x);
    reader.read("y", y);
}

void MarchOnMeInfo::MarchSponsor::load(base::JsonReader& reader)
{
    reader.read("name", name);
    reader.read("head", head);
    reader.read("level", level);
    reader.read("league", league);
    reader.read("dominion_id", dominionId);
    reader.read("dominion_official_id", dominionOfficeId);
    reader.read("battle_value", power);
}

void MarchOnMeInfo::MarchHero::load(base::JsonReader& reader)
{
    reader.read("id", id);
    reader.read("level", level);
    reader.read("army_level", armyLevel);
    reader.read("army_amount", armyAmount);
    reader.read("max_army_amount", maxArmyAmount);
    reader.read("battle_value", power);
}

void MarchOnMeInfo::MarchAttacker::load(base::JsonReader& reader)
{
    reader.read("name", name);
    reader.read("league", league);
    reader.readObject("heros", heroes);
}

void MarchOnMeInfo::load(base::JsonReader& reader)
{
    reader.read("id", id);
    // The number is cast unchecked, so an unknown type is kept as it came. Such a march counts as
    // hostile, and getMarchTypeTid gives null for it if the number lies beyond its table.
    marchType = static_cast<EMarchType>(reader.getInt("march_type"));
    reader.read("coord", coord);
    reader.read("arrive_time", arriveTime);
    reader.read("sponsor", sponsor);
    reader.readObject("attackers", attackers);
    reader.readObject("supporter_heros", supporterHeroes);
    reader.read("battle_opaque", warFog);
}
