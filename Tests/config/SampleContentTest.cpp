/*
 * Checks the sample tables against one another rather than testing code with made-up input. The
 * helpers flatten a table into a list of attributes, each keeping its file, name, value and the
 * picture folder in force where it stood. Some tests walk that list and look for pictures on disk,
 * for texts in the text tables and for ids in the columns they refer to. Others ask the config
 * singletons about soldiers and buildings, up to playing through the upgrades to see that top
 * levels can be reached. Several tests also demand a minimum number of checks, so that they cannot
 * pass by finding nothing.
 */
#include "Engine/io/FileSystem.h"
#include "config/TableReader.h"
#include "config/buff/CBuffEffect.h"
#include "config/city/CBuildingAreaConfig.h"
#include "config/city/CBuildingFunctionConfig.h"
#include "config/city/CBuildingLevelUpConfig.h"
#include "config/city/CClientBuildingConfigManager.h"
#include "config/enums/AttributeNumber.h"
#include "config/text/TextConfigManager.h"
#include "config/troop/SoldierConfig.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <map>
#include <regex>
#include <set>

namespace {

// One attribute lifted out of its table. The strings are copies, so it outlives the TableFile it
// came from. The element's name is not kept, so equal attribute names in one file form one column.
struct Attribute {
    /// Without folder and extension.
    std::string file;
    std::string name;
    std::string value;
    /// The picture folder that an enclosing element gives.
    std::string folder;
};

// Lets a failed expectation print where the value stands, for example item: Quality="3".
std::ostream& operator<<(std::ostream& out, const Attribute& attribute)
{
    return out << attribute.file << ": " << attribute.name << "=\"" << attribute.value << '"';
}

// Walks the tree depth first. The folder is passed by value, so a path set on one element reaches
// its descendants but not its siblings.
void collect(TableRow element, const std::string& file, std::string folder, std::vector<Attribute>& out)
{
    // The walk counts on read leaving the folder alone when the attribute is absent; that is how a
    // child inherits it. ModelPath is read second and so wins over an ImagePath on the same
    // element. Both come before the loop below because the element's own attributes use the new
    // folder too.
    element.read("ImagePath", folder);
    element.read("ModelPath", folder);
    for (const auto& [name, value] : element.attributes()) {
        out.push_back({file, name, value, folder});
    }
    for (const TableRow child : element.children()) {
        collect(child, file, folder, out);
    }
}

// The stem becomes the file key, so resource/xml/item.xml is known as "item" in the tests below.
std::vector<Attribute> attributesOf(const std::filesystem::path& path)
{
    std::vector<Attribute> attributes;
    const TableFile file(path.string());
    // EXPECT rather than ASSERT, because a fatal assertion can only be used in a function that
    // returns void.
    EXPECT_TRUE(file.root()) << path;
    collect(file.root(), path.stem().string(), "", attributes);
    return attributes;
}

/// Every attribute of every sample table, so that a new file is checked without being listed.
std::vector<Attribute> allAttributes()
{
    // The iterator needs a real directory, so one known table is resolved to its place on disk and
    // its parent folder is listed.
    const std::filesystem::path anyTable = engine::FileSystem::instance().resolve("resource/xml/global.xml");
    // The language table lies outside the listed folder and has to be added by hand.
    std::vector<Attribute> all = attributesOf("resource/local/language.xml");
    // Does not descend into subfolders. Whatever lies in the folder is opened as a table, so a
    // stray file that does not parse fails the root check in attributesOf.
    for (const auto& entry : std::filesystem::directory_iterator(anyTable.parent_path())) {
        const std::vector<Attribute> more = attributesOf(entry.path());
        all.insert(all.end(), more.begin(), more.end());
    }
    return all;
}

// Positions in the result count non-empty pieces: "5,,6" gives "5" and "6", with "6" at index 1.
// idsIn depends on this when it picks by position.
std::vector<std::string> split(const std::string& text, char separator)
{
    std::vector<std::string> pieces;
    SSString::splitTo(text, pieces, separator);
    std::erase(pieces, "");
    return pieces;
}

// Accepts a vector picture in place of the named one: for "icon/a.png" the file "icon/a.svg" will
// do. The path is taken by value because replace_extension changes it, and the left side of the ||
// is done with it by then.
bool pictureExists(std::filesystem::path path)
{
    const auto& files = engine::FileSystem::instance();
    return files.exists(path.string()) || files.exists(path.replace_extension(".svg").string());
}

TEST(SampleContent, EveryPictureExists)
{
    int checked = 0;
    for (const Attribute& attribute : allAttributes()) {
        // A value may list several pictures separated by commas, and each is looked up on its own.
        for (const std::string& picture : split(attribute.value, ',')) {
            if (picture.ends_with(".png")) {
                ++checked;
                // A name with its own top folder takes no prefix.
                const bool whole = picture.starts_with("icon/") || picture.starts_with("ui/");
                // Folder and name are joined without a separator, so the folder in the table has
                // to end in a slash: "q/" and "two.png" give "q/two.png".
                EXPECT_TRUE(pictureExists(whole ? picture : attribute.folder + picture)) << attribute;
            }
        }
    }
    // Without this the test would pass if no value ended in .png, for instance after a change to
    // how attributes are collected.
    EXPECT_GT(checked, 0);
}

// Asks for at least one underscore and nothing but lower-case letters, digits and underscores.
// "lord_info_energy" qualifies; "energy" and "Lord_Info" do not. A table value of this shape that
// is no text id has to be excluded by the caller, as image_path and the tutorial's controls are.
bool looksLikeTextId(const std::string& value)
{
    return value.find('_') != std::string::npos &&
           value.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789_") == std::string::npos;
}

/// The tutorial script names screens and their controls, which look like text ids.
bool namesAControl(const Attribute& attribute)
{
    return attribute.file == "tutorial" && attribute.name != "tid";
}

TEST(SampleContent, EveryTextExists)
{
    // The same text table serves the whole loop, so it is loaded once, before the attributes are
    // read.
    TextConfigManager texts;
    texts.initFromFile(TextConfigManager::eConfigFileType::Main, E_LANGUAGE_TYPE::NotChosen);
    const auto expectText = [&texts](const std::string& id, const Attribute& source) {
        EXPECT_TRUE(texts.tryGetConfig(id)) << id << " for " << source;
    };

    for (const Attribute& attribute : allAttributes()) {
        // A buff effect's caption is not taken from the attribute itself: the id leads to the
        // effect, and the effect gives the text id. This case comes first so that the number is
        // never tried as a text id.
        if (attribute.file == "buff_effect" && attribute.name == "EffectID") {
            const auto* effect = CBuffEffect::singleton()->getBuffEffectData(std::stoi(attribute.value));
            // Reported without ending the test, so the remaining attributes are still checked; the
            // continue keeps the null pointer from being used below.
            if (!effect) {
                ADD_FAILURE() << "no effect for " << attribute;
                continue;
            }
            expectText(effect->getNameTid(), attribute);
        } else if ((attribute.file == "language" && attribute.name == "name") ||
                   (attribute.file != "image_path" && !namesAControl(attribute) && looksLikeTextId(attribute.value))) {
            // A language's name is always a text id, whatever it looks like.
            expectText(attribute.value, attribute);
        }
    }
}

// A multiset keeps an id that occurs twice, which a set or map would hide. It is also sorted, so
// two files compare equal whatever the order of their rows.
std::multiset<std::string> textIdsOf(const std::string& file)
{
    std::multiset<std::string> ids;
    for (const Attribute& attribute : attributesOf("resource/local/text/" + file + ".xml")) {
        if (attribute.name == "Id") {
            ids.insert(attribute.value);
        }
    }
    return ids;
}

TEST(SampleContent, NoTextIsThereTwiceAndTheLoginTextsAreTranslated)
{
    for (const char* file : {"text_en", "text_login_en"}) {
        const std::multiset<std::string> ids = textIdsOf(file);
        // An id that occurs twice is visited twice and therefore reported twice.
        for (const std::string& id : ids) {
            EXPECT_EQ(ids.count(id), 1U) << file << ": " << id;
        }
    }
    // Compares whole multisets, so an id that is missing, added or repeated in either language
    // fails.
    EXPECT_EQ(textIdsOf("text_login_fr"), textIdsOf("text_login_en"));
}

/// The placeholders of a text that stand as a count before a plural noun ("{1} days", "{2} more heroes", "{1} VIP
/// points"), by number. A word ending in "s" after a placeholder is taken for a plural noun unless it is a verb that
/// follows a name ("{1} has fallen", "{1} needs your help") or a word such as "less" or "bonus".
std::set<int> countsBeforePlurals(const std::string& text)
{
    // Verbs that end in "s" and would otherwise pass for plurals. The comparison is
    // case-sensitive, and a new text with another such verb needs an entry here.
    static const std::set<std::string> verbs = {"asks",    "attacks", "declares", "ends",    "has",  "holds",
                                                "invites", "is",      "joins",    "leads",   "lies", "makes",
                                                "needs",   "opens",   "was",      "welcomes"};
    // Words that may stand between the number and its noun. When one of them follows the
    // placeholder, the word after it is judged instead.
    static const std::set<std::string> between = {"bonus", "more", "Realm", "VIP", "wounded"};
    // Plurals that the test for a final "s" cannot recognise.
    static const std::set<std::string> irregular = {"children", "men", "people", "women"};
    // Group 1 is the placeholder's number, group 2 the next word and group 3 the word after that,
    // if there is one. Anything between the digits and the closing brace is skipped. Only spaces
    // may separate the parts, so "{2}." followed by a new sentence does not match.
    static const std::regex counted(R"(\{(\d+)[^}]*\} +([A-Za-z]+)(?: +([A-Za-z]+))?)");
    std::set<int> found;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), counted); it != std::sregex_iterator(); ++it) {
        const std::smatch& match = *it;
        std::string word = match[2].str();
        // In "{2} more heroes" this moves on from "more" to "heroes". If no second word follows,
        // the first one is judged as it stands.
        if (between.contains(word) && match[3].matched)
            word = match[3].str();
        if (verbs.contains(word))
            continue;
        // The length check drops short words such as "as", and the endings "ss" and "us" drop
        // "less" and "bonus".
        const bool plural = word.size() > 2 && word.ends_with('s') && !word.ends_with("ss") && !word.ends_with("us");
        if (plural || irregular.contains(word))
            found.insert(std::stoi(match[1].str()));
    }
    return found;
}

// Reads the ids from the files but the texts from TextConfigManager, so it also shows that the
// loaded entry carries the form for one and the number of the placeholder it counts.
TEST(SampleContent, EveryTextThatCountsHasAFormForOne)
{
    // "Make {1} wishes" with a count of one read "Make 1 wishes": a text that puts a count before a plural noun names
    // its form for one and the placeholder it counts, and that form counts nothing in the plural.
    const std::map<std::string, std::string> notCounts = {
        {"mail_type_22_10", "{1} is the league's tag: its guards"},
    };
    // These four lines pin down the helper before it judges the real texts: a plain count, two
    // placeholders of which one counts, a word in between, and a sentence in which nothing counts.
    EXPECT_EQ(countsBeforePlurals("Make {1} wishes at the well"), std::set<int>{1});
    EXPECT_EQ(countsBeforePlurals("Signed {1} of {2} days"), std::set<int>{2});
    EXPECT_EQ(countsBeforePlurals("At might tier {1} the move takes {2} Realm Passages."), std::set<int>{2});
    EXPECT_EQ(countsBeforePlurals("{1} has fallen to {2}. +{3} bonus gold, {4} less damage"), std::set<int>{});

    TextConfigManager texts;
    texts.initFromFile(TextConfigManager::eConfigFileType::Main, E_LANGUAGE_TYPE::NotChosen);
    int checked = 0;
    for (const char* file : {"text_en", "text_login_en"}) {
        for (const std::string& id : textIdsOf(file)) {
            const TextInfo& entry = texts.getConfig(id);
            const std::string text = entry.text.AsStdString();
            const std::set<int> counts = countsBeforePlurals(text);
            // The map exempts an id and gives the reason as its value. Exempted texts are left out
            // of the number checked as well.
            if (counts.empty() || notCounts.contains(id))
                continue;
            ++checked;
            // Fatal, because the comparison below takes the first element of the set for the only
            // one.
            ASSERT_EQ(counts.size(), 1U) << id << ": an entry has one form for one, so one count: " << text;
            EXPECT_FALSE(entry.one.empty()) << id << ": " << text;
            EXPECT_EQ(entry.countArgument, *counts.begin()) << id << ": " << text;
            // The form for one may still hold another placeholder before a plural, just not the
            // one that is counted. For "Make {1} wishes" the form "Make {1} wish" passes, since
            // "wish" is no plural.
            EXPECT_FALSE(countsBeforePlurals(entry.one.AsStdString()).contains(entry.countArgument))
                << id << ": " << entry.one;
        }
    }
    // A floor well above zero, so that a pattern that stops matching most texts is noticed too.
    EXPECT_GT(checked, 40);
}

TEST(SampleContent, EveryItemPicturedAsAResourceSaysHowMuchItHolds)
{
    // A pack pictured by its resource's own icon read as one food beside "x1": its badge tells the amount.
    TextConfigManager texts;
    texts.initFromFile(TextConfigManager::eConfigFileType::Main, E_LANGUAGE_TYPE::NotChosen);
    const TableFile file("resource/xml/item.xml");
    ASSERT_TRUE(file.root());
    int packs = 0;
    for (const TableRow row : file.root().children()) {
        // The folder at the start of IconFile marks the packs; rows without an icon or with one
        // from another folder are passed over.
        if (!row.has("IconFile") || !row.text("IconFile").starts_with("resource/"))
            continue;
        ++packs;
        const std::string id = row.text("Id");
        // Both assertions are fatal: the lookup needs the attribute, and the last check needs the
        // pointer. The first bad item therefore ends the test.
        ASSERT_TRUE(row.has("Txt")) << "item " << id << " has no badge";
        const TextInfo* badge = texts.tryGetConfig(row.text("Txt"));
        ASSERT_TRUE(badge) << "item " << id;
        EXPECT_FALSE(badge->text.empty()) << "item " << id;
    }
    EXPECT_GT(packs, 10);
}

TEST(SampleContent, TheCampaignsEnergyIsNamedAsTheMapsAndTheLordsCard)
{
    // One attribute pays for campaign stages and for attacks on the map's monsters: every caption names it alike.
    TextConfigManager texts;
    texts.initFromFile(TextConfigManager::eConfigFileType::Main, E_LANGUAGE_TYPE::NotChosen);
    const SSString name = texts.getAttrText(AttributeNumber::Energy);
    // An empty name would equal any caption that is empty as well, and the comparison would prove
    // nothing.
    ASSERT_FALSE(name.AsStdString().empty());
    for (const char* caption : {"pve_attack_energy_caption", "shop_spirit_title", "attackui_stamina_name",
                                "monster_ui_energy_caption", "lord_info_energy"})
        EXPECT_EQ(texts.getText(caption).AsStdString(), name.AsStdString()) << caption;
}

/// Which numbers of an attribute are ids.
enum Ids {
    /// "1,2,3"
    kAll,
    /// The first of each group: "1,100;2,50".
    kFirst,
    /// The second of each group: "kind,id,amount".
    kSecond,
};

// One rule for the id check: whatever the sources name must occur in at least one of the targets.
// With several targets their ids are pooled, so a ThingID may be a hero, an item or a piece of
// equipment.
struct Reference {
    /// Each is "file/attribute". An id of 0 means none.
    std::vector<std::string> sources;
    // Says how the source values are read. Target values are not split; the number at their start
    // is the id.
    Ids ids;
    std::vector<std::string> targets;
    /// What else a source may hold to name nothing, as a hero of no pieces holds -1.
    int alsoNone = 0;
};

// Names are a file's stem and an attribute, and case matters: "client_global/ID" and
// "client_global/id" are two columns. A column covers the whole file, whatever elements hold the
// attribute. A new table column that holds ids is checked only once it is listed here as a source.
const Reference kReferences[] = {
    {{"build_area/allow_build", "build_up_tip/building", "queue_config/BuildType", "ui_common_icon/build",
      "client_building/build_Type", "building_function/build_Type", "soldier/BuildType"},
     kAll,
     {"building_levelup_info/build_Type"}},
    {{"build_area/res_build_num", "building_levelup_info/requirement_build_level",
      "building_levelup_info/requirement_build_num", "soldier/Upgrade_Build"},
     kFirst,
     {"building_levelup_info/build_Type"}},
    {{"build_area/area_id", "client_global/for_ui_start_building"}, kAll, {"build_area/index"}},
    {{"build_up_tip/active"}, kAll, {"build_up_tip/id"}},
    {{"client_building/operate", "client_building/build_operate", "client_building/upgrade_operate",
      "client_building/remove_operate"},
     kAll,
     {"client_operate/type"}},
    {{"build_area/cost", "building_levelup_info/requirement_money", "building_function/top_res",
      "building_function/harvest_type", "building_function/fair_info", "science/Resource", "trap_constructor/cost",
      "resource/type", "global/ResLimit"},
     kFirst,
     {"ui_common_icon/ID"}},
    {{"buff/EffectID", "science/EffectID", "building_function/soldier_effect"}, kAll, {"buff_effect/EffectID"}},
    {{"buff/Class", "queue_config/PlusType"}, kAll, {"city_plus/PlusType"}},
    {{"science/Previous"}, kFirst, {"science/ID"}},
    {{"client_building/tip_effect", "client_building/pitch_effect_id", "client_global/EffectID", "client_global/Effect",
      "client_global/PreFightEffect", "client_global/DamageEffect"},
     kAll,
     {"effect/ID"}},
    {{"city_plus/ItemId", "building_function/item"}, kAll, {"item/Id"}},
    {{"global/ItemFree", "global/ItemGold", "global/ItemGoldTen"}, kFirst, {"item/Id"}},
    {{"city_plus/ShopId"}, kAll, {"item_shop/ID"}},
    {{"battle_loading/id", "server_map/heroid"}, kAll, {"hero/ID"}},
    {{"notice_get/ThingID"}, kAll, {"hero/ID", "item/Id", "equip/ID"}},
    {{"client_global/Lineup"}, kAll, {"pve_config/LengthID"}},
    {{"pve_config/LoseReason", "soldier/Place"}, kAll, {"client_global/ID"}},
    {{"hero/Quality", "item/Quality", "equip/Quality"}, kAll, {"client_global/id"}},
    {{"hero/Race", "soldier/Race", "soldier/ArmyType"}, kAll, {"ui_common_icon/ID"}},
    {{"resource/model", "harbor/Model", "map_client/model", "hero/ModelID", "soldier/ModelID", "monster/model",
      "dominion/Model", "npc_league/Model"},
     kAll,
     {"model/Id"}},
    {{"server_map/icon_id"}, kAll, {"server_map/id"}},
    {{"hero/Army"}, kAll, {"soldier/ID"}},
    {{"hero/Skill", "soul/SkillId", "equip_value/ToHeroSkill"}, kAll, {"skill/ID"}},
    {{"hero/LVGrowType"}, kAll, {"hero_level_grow/ID"}},
    {{"hero/StarGrowType"}, kAll, {"hero_star_grow/ID"}},
    {{"hero/PopulationType"}, kAll, {"soldier_population/ID"}},
    {{"hero/SoulBest"}, kFirst, {"soul/SoulId"}},
    {{"soldier/Skill"}, kFirst, {"armyskill/ID"}},
    {{"skill/SkillEffect", "armyskill/SkillEffect"}, kAll, {"skillbuff/ID"}},
    {{"skill/SkillEffectRule", "armyskill/SkillEffectRule"}, kFirst, {"skillbuff/ID"}},
    {{"skill_expression/preAnim", "skill_expression/casttingAnim", "skill_expression/hitAnim",
      "skill_buff_expression/bufferAnim"},
     kAll,
     {"skill_anim/animID"}},
    {{"skill_expression/hitEffect", "monster/hit_effect"}, kAll, {"effect/ID"}},
    {{"armyskill/CulEffect", "soul/CulEffect", "vip_lv/status", "league_science/EffectID", "dominion_build/Wealth",
      "dominion_place/EffectID"},
     kAll,
     {"buff_effect/EffectID"}},
    {{"equip/Attrib_ID", "equip/Exclusive_ID", "equipdiy/ExtraBuff"}, kAll, {"extrabuff/ExtraBuffID"}},
    {{"extrabuff/EffectID"}, kAll, {"equip_value/ID"}},
    {{"equip_value/ID"}, kAll, {"buff_effect/EffectID", "skill/ID"}},
    {{"equip/Strong_Type"}, kAll, {"equip_expand/ID"}},
    {{"equip/Upgrade_Item", "equip/QualityUp_Item"}, kFirst, {"item/SubType"}},
    {{"equip_expand/NeedHome"}, kFirst, {"building_levelup_info/build_Type"}},
    {{"item_speedup/ItemId", "box/Id", "monster/drop_item", "pve_config/DropItemShow"}, kAll, {"item/Id"}},
    {{"hero/PieceID"}, kAll, {"item/Id"}, -1},
    {{"soldier/Upgrade_Item", "equip/Upgrade_Reel", "equip/Extra_NeedITem", "item/Compose", "item_shop/Value",
      "league_shop/Item", "up_reward/Reward", "quest/RewardItem", "daily_activity/ActItem", "pve_config/DropItemFirst",
      "pve_config/Drop_id", "pve_config/DropSweep_id", "pve_star/Reward1", "pve_star/Reward2", "pve_star/Reward3"},
     kFirst,
     {"item/Id"}},
    {{"item/ToItem"}, kAll, {"item/Id", "equip/ID"}},
    {{"box/Fixed", "newbie_quest/Reward", "newbie_invest/Reward", "newbie_recharge/Reward", "newbie_sign/Reward",
      "dominion/Specialty"},
     kSecond,
     {"item/Id", "ui_common_icon/ID"}},
    {{"item_shop/Price", "item/SellPrice", "league_shop/Price", "hero_star_grow/StarUpNeed",
      "soldier/Upgrade_Attribute", "soldier/OneProNeed", "armyskill/UpNeedResource", "fairy/OneProNeedR",
      "equip/Extra_NeedCost", "equip_expand/Strong_Use", "quest/RewardNature", "daily_activity/ActAttReward",
      "wishing_pool/data", "league_science/Resource", "league_science/DonateResource", "league_accelerate/Resource",
      "league_war/Resource", "dominion_profit_configure/Profit", "anabasis_reset/Resource"},
     kFirst,
     {"ui_common_icon/ID"}},
    {{"vip_lv/Item"}, kFirst, {"item_shop/ID"}},
    {{"item/Hero", "equip/HeroOnly", "pve_config/heroId", "monster/drop_item_first"}, kAll, {"hero/ID"}},
    {{"pve_monster/Hero", "dominion_build/Hero", "dominion_build/NoHero"}, kFirst, {"hero/ID"}},
    {{"pve_config/HeroForm", "pve_config/HeroNpc"}, kAll, {"pve_monster/ID"}},
    {{"pve_config/Preorder", "monster/pve", "item/DropPVEID"}, kAll, {"pve_config/LengthID"}},
    {{"pve_star/Chapter"}, kAll, {"pve_config/Chapter"}},
    {{"quest/PreposedID"}, kAll, {"quest/ID"}},
    {{"league_science/Previous", "league_shop/Science"}, kFirst, {"league_science/ID"}},
    {{"dominion/Connect", "dominion_build/ID", "dominion_place/ID"}, kAll, {"dominion/ID"}},
    {{"dominion/Lv"}, kAll, {"dominion_profit_configure/ID"}},
    {{"npc_league/FlagId"}, kAll, {"league/id"}},
};

// Splits into groups at ";" and into numbers at ",". For "1,100;2,50" kAll gives 1, 100, 2, 50,
// kFirst gives 1, 2 and kSecond gives 100, 50. A group too short for the wanted position adds
// nothing, and a piece that does not start with a number makes std::stoi throw.
std::vector<int> idsIn(const std::string& value, Ids which)
{
    std::vector<int> ids;
    for (const std::string& group : split(value, ';')) {
        const std::vector<std::string> numbers = split(group, ',');
        for (size_t i = 0; i < numbers.size(); ++i) {
            if (which == kAll || i == (which == kFirst ? 0 : 1)) {
                ids.push_back(std::stoi(numbers[i]));
            }
        }
    }
    return ids;
}

TEST(SampleContent, EveryIdExists)
{
    // Grouped once, since the rules below look up the same columns many times.
    std::map<std::string, std::vector<Attribute>> columns;
    for (const Attribute& attribute : allAttributes()) {
        columns[attribute.file + '/' + attribute.name].push_back(attribute);
    }

    for (const Reference& reference : kReferences) {
        // Seeded with the values that mean none. alsoNone is 0 by default, which the set merges
        // with the first 0.
        std::set<int> known{0, reference.alsoNone};
        for (const std::string& target : reference.targets) {
            // Indexing creates an empty column for an unknown name, so a misspelt target shows up
            // as sources whose ids are not found.
            for (const Attribute& attribute : columns[target]) {
                known.insert(std::stoi(attribute.value));
            }
        }
        for (const std::string& source : reference.sources) {
            // A renamed or misspelt source would otherwise have nothing to loop over and pass
            // unnoticed.
            EXPECT_FALSE(columns[source].empty()) << "no such column: " << source;
            for (const Attribute& attribute : columns[source]) {
                for (const int id : idsIn(attribute.value, reference.ids)) {
                    // The message gives the first target alone, even where a rule has several.
                    EXPECT_TRUE(known.contains(id))
                        << attribute << " names " << id << ", not in " << reference.targets[0];
                }
            }
        }
    }
}

std::vector<BuildingType> allBuildingTypes()
{
    std::vector<BuildingType> types;
    const TableFile file("xml/building_levelup_info.xml");
    for (const TableRow building : file.rows()) {
        types.push_back(building.get<BuildingType>("build_Type"));
    }
    return types;
}

// True if at least one of the function lookups has a row for this type at this level. A building
// belongs to one kind or another, so the test asks them all; a further kind of lookup has to be
// added here, or its buildings will look as if they had no rows.
bool hasFunctionRow(BuildingType type, int level)
{
    const CBuildingFunctionConfig& table = *CBuildingFunctionConfig::singleton();
    return table.getResourctFunction(type, level) || table.getHomeTownFunction(type, level) ||
           table.getWallFunction(type, level) || table.getTowerFunction(type, level) ||
           table.getStorageFunction(type, level) || table.getExpeditionFunction(type, level) ||
           table.getEquipFunction(type, level) || table.getTrapFunction(type, level) ||
           table.getEmbassyFunction(type, level) || table.getWallHallFunction(type, level) ||
           table.getWalkFunction(type, level) || table.getHorseFunction(type, level) ||
           table.getSkyFunction(type, level) || table.getCarFunction(type, level) ||
           table.getFairyFunction(type, level) || table.getHospitalFnction(type, level);
}

// The wall's sliders and the top-up reckon a soldier's cost and return in idle soldiers alone.
TEST(SampleContent, EverySoldierCostsAndReturnsIdleSoldiersAlone)
{
    constexpr int kIdleSoldiers = static_cast<int>(AttributeNumber::ReserveSoldiers);
    const auto onlyIdle = [](const std::vector<DoubleIDValue>& amounts) {
        // std::all_of is true for an empty list, so emptiness is ruled out first: a soldier
        // without any cost fails.
        return !amounts.empty() && std::all_of(amounts.begin(), amounts.end(),
                                               [](const DoubleIDValue& each) { return each.id == kIdleSoldiers; });
    };
    // With no soldiers loaded, the loops below would check nothing and pass.
    ASSERT_FALSE(SoldierConfig::singleton()->getAllSoldiers().empty());
    for (const auto& [id, soldier] : SoldierConfig::singleton()->getAllSoldiers()) {
        for (const SoldierLvCfg& level : soldier.levels) {
            SCOPED_TRACE(std::to_string(id) + " level " + std::to_string(level.LV));
            EXPECT_TRUE(onlyIdle(level.OneProNeed));
            EXPECT_TRUE(onlyIdle(level.OneDelRestore));
            EXPECT_TRUE(onlyIdle(level.OneDieRestore));
            EXPECT_TRUE(onlyIdle(level.OneProNeedR));
            EXPECT_TRUE(onlyIdle(level.OneDelRestoreR));
        }
    }
}

// Holds three tables to the same top level for each building, with the level-up table setting it.
TEST(SampleContent, TheBuildingTablesAgreeOnLevels)
{
    for (const BuildingType type : allBuildingTypes()) {
        SCOPED_TRACE(static_cast<int>(type));
        const int top = CBuildingLevelUpConfig::singleton()->getMaxLevel(type);
        // The number of entries has to equal the top level: a top of 10 with 9 entries means that
        // a level is absent.
        EXPECT_EQ(CBuildingLevelUpConfig::singleton()->getBuildingAllInfo(type)->size(), static_cast<size_t>(top));
        EXPECT_TRUE(CClientBuildingConfigManager::singleton()->getInfo(type, top));
        // The client table must end at the same level: a row beyond the top fails just as a
        // missing one does.
        EXPECT_FALSE(CClientBuildingConfigManager::singleton()->getInfo(type, top + 1));
        // Some buildings have no function rows at all, so the test does not demand one; it demands
        // that the first and the top level agree.
        EXPECT_EQ(hasFunctionRow(type, top), hasFunctionRow(type, 1));
        EXPECT_FALSE(hasFunctionRow(type, top + 1));
    }
}

// Plays the upgrades out from nothing. Only required building levels are considered, not costs or
// other requirements.
TEST(SampleContent, EveryBuildingCanReachItsTopLevel)
{
    const CBuildingLevelUpConfig& table = *CBuildingLevelUpConfig::singleton();
    std::map<BuildingType, int> levels;
    // A building not raised yet counts as level 0, which is what the map creates on first access.
    const auto isMet = [&levels](const NumberValue& need) {
        return levels[static_cast<BuildingType>(need.first)] >= need.second;
    };
    const std::vector<BuildingType> types = allBuildingTypes();
    // Goes round until a full pass raises nothing. Levels only rise, so a requirement once met
    // stays met and the order of the types does not affect the result. Say B1 needs A1 and A2
    // needs B1: with A listed first, the first pass gives A1 and B1, the second A2.
    for (bool grew = true; grew;) {
        grew = false;
        for (const BuildingType type : types) {
            // A null result means that there is no further level, which is what lets the outer
            // loop come to an end.
            const LevelUpInfo* next = table.getBuildInfo(type, levels[type] + 1);
            if (next &&
                std::all_of(next->requirement_build_level.begin(), next->requirement_build_level.end(), isMet)) {
                ++levels[type];
                grew = true;
            }
        }
    }

    std::set<BuildingType> withSlot;
    // Probes slot numbers from 1 to 100 and skips those without an entry. A slot numbered higher
    // would not be seen, so the bound has to grow with the table.
    for (int slot = 1; slot <= 100; ++slot) {
        if (const auto* accepted = CBuildingAreaConfig::singleton()->getBuildVec(slot)) {
            withSlot.insert(accepted->begin(), accepted->end());
        }
    }
    for (const BuildingType type : types) {
        // Two buildings that wait for each other stop below their top here: if A2 needs B2 and B2
        // needs A2, both stay at 1.
        EXPECT_EQ(levels[type], table.getMaxLevel(type)) << static_cast<int>(type);
        // A level is of no use if no slot accepts the building, so each type must appear in at
        // least one slot's list.
        EXPECT_TRUE(withSlot.contains(type)) << static_cast<int>(type);
    }
}

} // namespace
