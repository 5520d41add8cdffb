/*
 * Turns the story's XML into the same records that the server's map and march messages carry, and
 * puts up the mask for story scenes. For a map, loadStoryMap reads the file and parseStoryMap
 * picks one "Map" by its id and sorts its objects into castles and dominions; storyMarch works on
 * its own, from a single script element. Both read tiles through storyTile. Optional numbers are
 * set to their default before the query, since TinyXML leaves the variable alone when an attribute
 * is absent or not a number. showStoryMask takes no part in the parsing: it changes the touch flag
 * and mask that other tutorial steps share.
 */
#include "tutorial/steps/StoryScene.h"

#include "Engine/io/ContentLoaders.h"
#include "base/SSString.h"
#include "base/Saturate.h"
#include "base/Tinyxml_loader.h"
#include "config/text/TextConfigManager.h"
#include "tutorial/CTutorialManager.h"
#include "tutorial/CTutorialUI.h"

#include <tinyxml.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string_view>

namespace {

constexpr const char* kStoryMapFile = "xml/storymap.xml";

/// Owner of the story's marches that are not the player's.
constexpr uint64_t kStoryOwner = 1'000'000;
constexpr uint8_t kDefaultMarchType = 10;
/// A story castle that shows a league's short name belongs to this league.
constexpr uint64_t kStoryLeague = 1000;

// The numbers of a march's "owner" attribute. An absent or unlisted number acts as Other.
// OtherNamedAfterPlayer keeps kStoryOwner as the owner too, and only writes the player's id into
// the label as decimal digits.
enum class MarchOwner { Other = 0, Player = 1, OtherNamedAfterPlayer = 2 };

/// Every story march leads the same army, as far as the march's panel can tell.
SMarchArmyInfo storyArmy()
{
    SMarchArmyInfo army;
    army.heroId = 101;
    army.armyFlag = 1;
    army.heroLevel = 1;
    army.soldierLevel = 1;
    army.soldierCount = 1000;
    army.maxSoldierCount = 2000;
    army.power = 100;
    return army;
}

// An absent attribute and an empty one both give "", so a caller that must tell them apart asks
// Attribute() itself, as the league ids below do.
std::string textAttribute(const TiXmlElement& element, const char* name)
{
    const char* text = element.Attribute(name);
    return text ? text : "";
}

// Appends one castle. The casts keep only the low bits of what the file says: a level of 256 would
// become 0, and a tile coordinate of 65536 likewise.
void addCastle(const TiXmlElement& object, int id, int level, StoryTile tile, CMSG_CASTLE_SYNC& castles)
{
    SCastleSynInfoBase castle;
    castle.ownerId = static_cast<uint64_t>(static_cast<int64_t>(id));
    castle.level = static_cast<uint8_t>(level);
    castle.x = static_cast<uint16_t>(tile.x);
    castle.y = static_cast<uint16_t>(tile.y);
    int state = 0;
    object.QueryIntAttribute("state", &state);
    castle.state = static_cast<uint8_t>(state);
    // A literal "name" wins, even an empty one; "tid" is looked up in the text table only when
    // there is no "name".
    if (const char* name = object.Attribute("name"))
        castle.ownerName = name;
    else if (const char* textId = object.Attribute("tid"))
        castle.ownerName = TextConfigManager::singleton()->getText(textId).AsStdString();
    castle.leagueShortName = textAttribute(object, "shortname");
    // The attribute's presence decides, not its text: shortname="" still puts the castle in the
    // story's league.
    castle.leagueId = object.Attribute("shortname") ? kStoryLeague : 0;
    // "official" is no tile but has the same two-number form: "12,3" gives dominion 12 and office
    // type 3. With fewer than two parts both fields keep their defaults.
    if (const std::optional<StoryTile> office = storyTile(object.Attribute("official"))) {
        castle.officeDominionId = static_cast<uint16_t>(office->x);
        castle.officeType = static_cast<uint8_t>(office->y);
    }
    castles.castles.push_back(std::move(castle));
}

// Appends one dominion. The same id fills both the 64-bit and the 32-bit field, and the owner here
// is a league, not a player.
void addDominion(const TiXmlElement& object, int id, int level, CMSG_DOMINION_SYNC& dominions)
{
    SDominionSynInfoBase dominion;
    dominion.id = static_cast<uint64_t>(static_cast<int64_t>(id));
    dominion.dominionId = static_cast<uint32_t>(id);
    dominion.level = static_cast<uint16_t>(level);
    int state = 0;
    object.QueryIntAttribute("state", &state);
    dominion.state = static_cast<uint8_t>(state);
    dominion.shortName = textAttribute(object, "shortname");
    dominion.ownerId = object.Attribute("shortname") ? kStoryLeague : 0;
    dominions.dominions.push_back(std::move(dominion));
}

} // namespace

// A null text gives an empty list, so the result of Attribute() can be passed in unchecked.
std::vector<std::string> splitStoryList(const char* text)
{
    std::vector<std::string> parts;
    if (text)
        SSString::splitTo(text, parts, ',');
    return parts;
}

// Parts after the second are ignored, and atoi turns a part that is no number into 0: "12,34,5"
// gives (12, 34) and "a,7" gives (0, 7).
std::optional<StoryTile> storyTile(const char* text)
{
    const std::vector<std::string> parts = splitStoryList(text);
    if (parts.size() < 2)
        return std::nullopt;
    return StoryTile{std::atoi(parts[0].c_str()), std::atoi(parts[1].c_str())};
}

std::optional<StoryMarch> storyMarch(const TiXmlElement& element, uint64_t ownId)
{
    int id = 0;
    if (element.QueryIntAttribute("id", &id) != TIXML_SUCCESS)
        return std::nullopt;
    StoryMarch march;
    SMarchSyncInfo& record = march.record;
    record.marchId = static_cast<uint64_t>(static_cast<int64_t>(id));
    record.showFlag = 1;
    record.ownerId = kStoryOwner;

    // The march already belongs to kStoryOwner, so only the two other cases change the record.
    int owner = 0;
    element.QueryIntAttribute("owner", &owner);
    if (owner == static_cast<int>(MarchOwner::Player))
        record.ownerId = ownId;
    else if (owner == static_cast<int>(MarchOwner::OtherNamedAfterPlayer))
        record.label = std::to_string(ownId);

    const std::optional<StoryTile> from = storyTile(element.Attribute("src"));
    if (!from)
        return std::nullopt;
    const std::optional<StoryTile> to = storyTile(element.Attribute("dst"));
    if (!to)
        return std::nullopt;
    record.fromX = static_cast<uint16_t>(from->x);
    record.fromY = static_cast<uint16_t>(from->y);
    record.toX = static_cast<uint16_t>(to->x);
    record.toY = static_cast<uint16_t>(to->y);
    // Measured on the full integers, before the narrowing to 16 bits could distort the distance.
    // It is the straight line in tiles: from (0,0) to (3,4) is 5.
    const auto dx = static_cast<float>(to->x - from->x);
    const auto dy = static_cast<float>(to->y - from->y);
    const float distance = std::sqrt(dx * dx + dy * dy);

    // The record counts speed in thousandths of a tile per unit of time, so "1.5" is stored as
    // 1500 and a missing attribute as 1000.
    float speed = 1;
    element.QueryFloatAttribute("speed", &speed);
    record.speed = saturate<int32_t>(speed * 1000);
    // A travel time of 0 says nothing about the speed.
    float time = 0;
    // A usable "time" overrides "speed": 5 tiles in a time of 2 give 2500, whatever "speed" says.
    // The test for 0 also keeps the division below defined.
    if (element.QueryFloatAttribute("time", &time) == TIXML_SUCCESS && time != 0)
        record.speed = saturate<int32_t>(distance / time * 1000);
    // Progress is a fraction of the way, stored as distance in thousandths of a tile: 0.5 of 5
    // tiles gives 2500.
    float progress = 0;
    if (element.QueryFloatAttribute("progress", &progress) == TIXML_SUCCESS)
        record.coveredDistance = saturate<uint32_t>(distance * progress * 1000);

    int type = kDefaultMarchType;
    element.QueryIntAttribute("type", &type);
    record.purpose = static_cast<uint8_t>(type);
    // The number itself is stored, not a yes or no, and it replaces the flag set at the top.
    int visible = 1;
    element.QueryIntAttribute("visible", &visible);
    record.showFlag = static_cast<uint16_t>(visible);

    // Each hero adds one copy of the same army. The clamp has to come before the cast to size_t,
    // where a negative count would turn into a huge one: -3 gives no armies, 70000 gives 65535.
    int heroes = 1;
    element.QueryIntAttribute("hero", &heroes);
    // The count of a march's army list is 16 bits wide.
    heroes = std::clamp(heroes, 0, static_cast<int>(std::numeric_limits<uint16_t>::max()));
    march.armies.assign(static_cast<size_t>(heroes), storyArmy());
    return march;
}

// The first "Map" with the wanted id is used and later duplicates are ignored. A map without
// usable objects still gives a result, with both lists empty; only a missing root or map gives
// none.
std::optional<StoryObjects> parseStoryMap(const TiXmlElement* root, int mapId)
{
    if (!root)
        return std::nullopt;
    const TiXmlElement* map = root->FirstChildElement("Map");
    for (; map; map = map->NextSiblingElement("Map")) {
        int id = 0;
        if (map->QueryIntAttribute("id", &id) == TIXML_SUCCESS && id == mapId)
            break;
    }
    if (!map)
        return std::nullopt;
    StoryObjects objects;
    for (const TiXmlElement* object = map->FirstChildElement("obj"); object;
         object = object->NextSiblingElement("obj")) {
        int id = 0;
        int level = 0;
        const char* type = object->Attribute("type");
        const std::optional<StoryTile> tile = storyTile(object->Attribute("pos"));
        // An incomplete object is skipped and the rest of the map still loads. "pos" is required
        // of dominions too, although only castles store the tile.
        if (object->QueryIntAttribute("id", &id) != TIXML_SUCCESS ||
            object->QueryIntAttribute("lv", &level) != TIXML_SUCCESS || !type || !tile)
            continue;
        // The string_view makes this compare characters rather than pointers. Objects of other
        // types are passed over.
        if (std::string_view(type) == "castle")
            addCastle(*object, id, level, *tile, objects.castles);
        else if (std::string_view(type) == "dominion")
            addDominion(*object, id, level, objects.dominions);
    }
    return objects;
}

std::optional<StoryObjects> loadStoryMap(int mapId)
{
    const Tinyxml_loader::Document document = Tinyxml_loader::LoadTiXmlCodument(kStoryMapFile);
    return document ? parseStoryMap(document->RootElement(), mapId) : std::nullopt;
}

// The asset path of the same file that loadStoryMap opens by its shorter name. The assertion stops
// the build if one of the two is renamed without the other.
constexpr std::string_view kStoryMapAsset = "resource/xml/storymap.xml";
static_assert(kStoryMapAsset.ends_with(kStoryMapFile));

// The path and the load are given as functions, so building this object at program start does not
// itself read the file. The load reads and parses map 1 and keeps no result here.
const engine::ContentLoaders::Registration storyMap({
    .name = "the story's map",
    .file = [] { return std::string(kStoryMapAsset); },
    .load = [] { loadStoryMap(1); },
});

// The touch flag stays set after this returns; a "SetTouchSwallow" step with swallow 0 is one way
// it is cleared. Whether the step may be skipped is read once, for the step current at this call.
void showStoryMask()
{
    s_touchSwallow = true;
    CTutorialUI::showUI(false, {.storyScene = true});
    setTutorialNextBtnVisible(CTutorialManager::singleton()->isCurrentStepSkipable());
}
