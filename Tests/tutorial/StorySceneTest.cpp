/*
 * Feeds short XML snippets to the story scene parser and checks the records it builds. Two helpers
 * do the parsing: one hands a single march element to storyMarch along with the player's id, the
 * other hands a whole document to parseStoryMap along with the id of the map wanted. Both return
 * an optional, so the tests assert that a result is there before reading its fields, and expect an
 * empty one where the script lacks something required. The tests share constants only and can run
 * in any order.
 */
#include "tutorial/steps/StoryScene.h"

#include <tinyxml.h>

#include <gtest/gtest.h>

#include <string>

namespace {

// Passed to storyMarch as the player's id. The ownership test expects it back either as the owner
// id or, in decimal, as the label "4242".
constexpr uint64_t kPlayer = 4242;

// The XML must parse to a root element, because the root is dereferenced here. The document is
// destroyed on return, so the march handed back must not point into it.
std::optional<StoryMarch> marchOf(const char* xml)
{
    TiXmlDocument document;
    document.Parse(xml);
    return storyMarch(*document.RootElement(), kPlayer);
}

// Unlike marchOf, this passes the root on as a pointer, which parseStoryMap accepts even when it
// is null.
std::optional<StoryObjects> mapOf(const char* xml, int id)
{
    TiXmlDocument document;
    document.Parse(xml);
    return parseStoryMap(document.RootElement(), id);
}

TEST(StoryMarches, TakeTheirSpeedAndProgressFromTheScriptOverTheStraightWay)
{
    // From 0,0 to 6,8 the straight way is 10 tiles, and speed and distance are counted in
    // thousandths. With time 2 the speed is 10 / 2 = 5 tiles, so 5000. With speed 3 and time 4 the
    // time wins: 10 / 4 = 2.5, so 2500. Progress 0.5 covers 5 of the 10 tiles, so 5000. Without
    // speed or time the speed is 1000.
    const struct {
        const char* xml;
        int32_t speed;
        uint32_t covered;
    } cases[] = {
        {R"(<march id="1" src="0,0" dst="6,8"/>)", 1000, 0},
        {R"(<march id="1" src="0,0" dst="6,8" speed="2.5"/>)", 2500, 0},
        {R"(<march id="1" src="0,0" dst="6,8" time="2"/>)", 5000, 0},
        {R"(<march id="1" src="0,0" dst="6,8" speed="3" time="4"/>)", 2500, 0},
        {R"(<march id="1" src="0,0" dst="6,8" progress="0.5"/>)", 1000, 5000},
        // A time of 0 leaves the speed as it was, rather than dividing by it.
        {R"(<march id="1" src="0,0" dst="6,8" speed="2" time="0"/>)", 2000, 0},
    };
    for (const auto& [xml, speed, covered] : cases) {
        const std::optional<StoryMarch> march = marchOf(xml);
        // A failed ASSERT leaves the whole test, not just this round, so the cases after it do not
        // run; the EXPECTs below let the loop carry on.
        ASSERT_TRUE(march) << xml;
        EXPECT_EQ(march->record.speed, speed) << xml;
        EXPECT_EQ(march->record.coveredDistance, covered) << xml;
    }
}

TEST(StoryMarches, BelongToThePlayerOrCarryHisIdAsTheirName)
{
    // A missing owner and owner 0 give the same stand-alone id of 1'000'000. Owner 1 puts the
    // player's id in the record, while owner 2 keeps 1'000'000 and carries the player's id as text
    // in the label.
    const struct {
        const char* owner;
        uint64_t ownerId;
        const char* label;
    } cases[] = {{"", 1'000'000, ""},
                 {R"(owner="0")", 1'000'000, ""},
                 {R"(owner="1")", kPlayer, ""},
                 {R"(owner="2")", 1'000'000, "4242"}};
    for (const auto& [owner, ownerId, label] : cases) {
        const std::string xml = std::string(R"(<march id="-3" src="1,2" dst="3,4" )") + owner + "/>";
        const std::optional<StoryMarch> march = marchOf(xml.c_str());
        ASSERT_TRUE(march) << owner;
        EXPECT_EQ(march->record.ownerId, ownerId) << owner;
        EXPECT_EQ(march->record.label, label) << owner;
        // As an unsigned 64-bit number -3 is 18446744073709551613; widening through an unsigned
        // 32-bit type would give 4294967293 instead.
        EXPECT_EQ(march->record.marchId, static_cast<uint64_t>(-3)) << "the id is sign-extended";
    }
}

TEST(StoryMarches, HaveTheirTilesTypeVisibilityAndArmies)
{
    // Only the id and the tiles are given, so the other values checked up to the second march are
    // defaults.
    const std::optional<StoryMarch> plain = marchOf(R"(<march id="7" src="10,20" dst="30,40"/>)");
    ASSERT_TRUE(plain);
    const SMarchSyncInfo& record = plain->record;
    EXPECT_EQ(record.marchId, 7U);
    EXPECT_EQ((std::array{record.fromX, record.fromY, record.toX, record.toY}),
              (std::array<uint16_t, 4>{10, 20, 30, 40}));
    EXPECT_EQ(record.purpose, 10);
    EXPECT_EQ(record.showFlag, 1);
    EXPECT_EQ(record.extraDistance, 0);
    ASSERT_EQ(plain->armies.size(), 1U);
    const SMarchArmyInfo& army = plain->armies.front();
    EXPECT_EQ(army.heroId, 101U);
    EXPECT_EQ(army.armyFlag, 1);
    EXPECT_EQ(army.heroLevel, 1);
    EXPECT_EQ(army.soldierLevel, 1);
    EXPECT_EQ(army.soldierCount, 1000U);
    EXPECT_EQ(army.maxSoldierCount, 2000U);
    EXPECT_EQ(army.power, 100U);

    const std::optional<StoryMarch> hidden =
        marchOf(R"(<march id="8" src="1,1" dst="2,2" type="2" visible="0" hero="3"/>)");
    ASSERT_TRUE(hidden);
    EXPECT_EQ(hidden->record.purpose, 2);
    EXPECT_EQ(hidden->record.showFlag, 0);
    // The hero attribute sets how many armies there are: 3 here, against the single one of the
    // march without it.
    EXPECT_EQ(hidden->armies.size(), 3U);
}

TEST(StoryMarches, NeedAnIdAndBothTiles)
{
    // Two of these leave out the id or the source; the other two give a tile only one coordinate,
    // which counts as no tile.
    for (const char* xml : {R"(<march src="1,1" dst="2,2"/>)", R"(<march id="1" dst="2,2"/>)",
                            R"(<march id="1" src="1" dst="2,2"/>)", R"(<march id="1" src="1,1" dst="2"/>)"})
        EXPECT_FALSE(marchOf(xml)) << xml;
}

// Map 2 mixes usable and unusable objects. Castles 101 to 103 and territory 6 are kept; 7 has no
// position, 104 no level, 105 an unknown type and 106 half a tile. Changing an object here shifts
// the counts and indexes checked below.
constexpr const char* kStoryMaps = R"(<StoryMap>
  <Map id="1"><obj id="9" lv="1" type="castle" pos="1,1"/></Map>
  <Map id="2">
    <obj id="101" lv="12" type="castle" pos="40,50" name="Aldric" shortname="EMB" official="6,2" state="1"/>
    <obj id="102" lv="8" type="castle" pos="44,52" name="Morgath"/>
    <obj id="103" lv="3" type="castle" pos="46,55" official="6"/>
    <obj id="6" lv="2" type="dominion" pos="48,48" shortname="IRN" state="4"/>
    <obj id="7" lv="2" type="dominion"/>
    <obj id="104" type="castle" pos="1,1"/>
    <obj id="105" lv="1" type="tower" pos="1,1"/>
    <obj id="106" lv="1" type="castle" pos="1"/>
  </Map>
  <Map id="3"><obj id="5" lv="1" type="dominion" pos="0,0"/></Map>
</StoryMap>)";

TEST(StoryMaps, MakeCastlesAndTerritoriesAsTheServerWouldSendThem)
{
    const std::optional<StoryObjects> objects = mapOf(kStoryMaps, 2);
    ASSERT_TRUE(objects);
    const std::vector<SCastleSynInfoBase>& castles = objects->castles.castles;
    ASSERT_EQ(castles.size(), 3U) << "objects without a level, a known type or a whole tile are left out";
    EXPECT_EQ(castles[0].ownerId, 101U);
    EXPECT_EQ(castles[0].level, 12);
    EXPECT_EQ(castles[0].x, 40);
    EXPECT_EQ(castles[0].y, 50);
    EXPECT_EQ(castles[0].state, 1);
    EXPECT_EQ(castles[0].ownerName, "Aldric");
    // A short name brings the league id 1000 with it; the castle without one gets league 0.
    // Territory 6 has a short name too, and its owner is the same 1000.
    EXPECT_EQ(castles[0].leagueId, 1000U);
    EXPECT_EQ(castles[0].leagueShortName, "EMB");
    EXPECT_EQ(castles[0].officeDominionId, 6);
    EXPECT_EQ(castles[0].officeType, 2);

    EXPECT_EQ(castles[1].ownerName, "Morgath");
    EXPECT_EQ(castles[1].leagueId, 0U);
    EXPECT_EQ(castles[1].leagueShortName, "");
    EXPECT_EQ(castles[2].ownerName, "") << "neither a name nor a text id";
    EXPECT_EQ(castles[2].officeDominionId, 0) << "an office needs both parts";

    const std::vector<SDominionSynInfoBase>& dominions = objects->dominions.dominions;
    ASSERT_EQ(dominions.size(), 1U);
    EXPECT_EQ(dominions[0].id, 6U);
    EXPECT_EQ(dominions[0].dominionId, 6U);
    EXPECT_EQ(dominions[0].level, 2);
    EXPECT_EQ(dominions[0].state, 4);
    EXPECT_EQ(dominions[0].ownerId, 1000U);
    EXPECT_EQ(dominions[0].shortName, "IRN");
}

TEST(StoryMaps, AreFoundByTheirIdAndMayHoldOneKindOnly)
{
    const std::optional<StoryObjects> castlesOnly = mapOf(kStoryMaps, 1);
    ASSERT_TRUE(castlesOnly);
    EXPECT_EQ(castlesOnly->castles.castles.size(), 1U);
    EXPECT_TRUE(castlesOnly->dominions.dominions.empty());
    const std::optional<StoryObjects> dominionsOnly = mapOf(kStoryMaps, 3);
    ASSERT_TRUE(dominionsOnly);
    EXPECT_TRUE(dominionsOnly->castles.castles.empty());
    // An unknown map id and a null root both give an empty optional, whereas a map with one kind
    // of object gives a result whose other list is empty.
    EXPECT_FALSE(mapOf(kStoryMaps, 4));
    EXPECT_FALSE(parseStoryMap(nullptr, 1));
}

TEST(StoryTiles, NeedTwoParts)
{
    EXPECT_FALSE(storyTile(nullptr));
    EXPECT_FALSE(storyTile("12"));
    // Parts after the second are ignored and a negative coordinate is kept, so "12,-4,9" reads as
    // 12 and -4.
    const std::optional<StoryTile> tile = storyTile("12,-4,9");
    ASSERT_TRUE(tile);
    EXPECT_EQ(tile->x, 12);
    EXPECT_EQ(tile->y, -4);
}

} // namespace
