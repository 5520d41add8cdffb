/*
 * Pins down how the settings and display tables are read, above all where rows are incomplete,
 * repeated or malformed. A test puts a small XML table in place, then builds the config object
 * that reads it and checks the values; the table has to be there first, because loading happens on
 * construction, on the first use of a singleton or in an explicit load call. Device checks and
 * sprite sheet loading go through the functions in tableHooks(), which tests replace with their
 * own. Many expectations record defaults and carried-over values that differ from field to field,
 * so a change to one reader should be compared with them one by one.
 */
#include "Tests/config/TableFixtures.h"
#include "config/TableHooks.h"
#include "config/display/BannerInfoConfig.h"
#include "config/display/CLordHeadConfig.h"
#include "config/display/CModelConfig.h"
#include "config/display/EffectConfigManager.h"
#include "config/display/PlistTextureConfig.h"
#include "config/notice/NotifyConfig.h"
#include "config/settings/CClientGlobalConfig.h"
#include "config/settings/CGlobalConfig.h"
#include "config/settings/CSettingConfig.h"
#include "config/settings/CValueCountConfig.h"

#include <gmock/gmock.h>

namespace {

using engine::Color;
using testing::ElementsAre;

// Attributes are gathered across elements, but not by one rule. The later QueueCount wins, and the
// later VigourTime wins even though "x" reads as 0. The quality cases of the second element
// replace "lost" and come out in the order of their numbers, not of the attributes.
TEST(GlobalSettings, ReadsSharedAttributesFromEveryElement)
{
    putTable("global", R"(<r>
        <Building QueueCount="2" MovePower="1,10;2,20,9;3" QualityCase1="lost" VigourTime="5"/>
        <Other QueueCount="3" MovePower="4,40" QualityCase3="c" QualityCase1="a" VigourTime="x"/></r>)");
    const CGlobalConfig global;
    EXPECT_EQ(global.getQueueCount(), 3);
    EXPECT_EQ(global.VigourTime, 0);
    EXPECT_THAT(global.QualityCase, ElementsAre("a", "c"));
    // The same attribute feeds two costs. The move cost accepts the group "2,20,9" as 20 and does
    // not take in "4,40" from the second element. The vigour cost takes pairs from both elements,
    // giving 10 and 40, but drops the group of three.
    EXPECT_THAT((std::vector{global.getMovePowerCost(2), global.getMovePowerCost(3), global.getMovePowerCost(4)}),
                ElementsAre(20, 0, 0));
    EXPECT_THAT((std::vector{global.getVigourCost(1), global.getVigourCost(2), global.getVigourCost(4)}),
                ElementsAre(10, 0, 40));
}

// Separates an absent element from an absent attribute, which can lead to different defaults.
TEST(GlobalSettings, PartialSections)
{
    putTable("global", R"(<r><CityDefend/><Chat><Global/><Block max_count="7"/></Chat>
        <ChangeAppearance ChangeAppearanceCost="1"/><AttackMonsterSpeed Arg="1.5" FirstMoveTime="2.9"/>
        <ShareCd><Share share_union_cd="1"/><Any share_rurerev_cd="2"/></ShareCd>
        <CastleDefendProtect><List Level="1" Rate="50"/><List Level="2"/></CastleDefendProtect>
        <HarborCupAction><List End="10" Init="5"/><List Begin="11" End="20" Init="7"/></HarborCupAction></r>)");
    const CGlobalConfig global;
    EXPECT_EQ(global.CityDefendArmyRate, 0.1F);
    // Global is there without max_count and gives 0; the league's element is absent altogether and
    // keeps the default of 20.
    EXPECT_THAT(
        (std::vector{global.Chat.globalMaxStoreCount, global.Chat.leagueMaxStoreCount, global.Chat.blockMaxCount}),
        ElementsAre(0, 20, 7));
    EXPECT_EQ(global.getHeadChangeCostType(), AttributeNumber::None);
    // The argument is stored in ten-thousandths, so 1.5 becomes 15000, while the time loses its
    // fraction and 2.9 becomes 2.
    EXPECT_EQ(global.AttackMonsterSpeed.Arg, 15000);
    EXPECT_EQ(global.AttackMonsterSpeed.FirstMoveTime, 2);
    EXPECT_EQ(global.ShareCd.share_rurerev_cd, 2);
    EXPECT_EQ(global.ShareCd.share_monsearch_cd, 5);
    // The row for level 2 has no Rate and takes 50 from the row before; level 3 has no row and
    // gives null.
    EXPECT_EQ(global.getCastleDefendProtect(2)->Rate, 50);
    EXPECT_FALSE(global.getCastleDefendProtect(3));
    // Ranges include their ends: 10 still falls in the first, 11 in the second. 99 lies past the
    // last range and gets that range's value.
    EXPECT_THAT(
        (std::vector{global.getHarborCupAction(10), global.getHarborCupAction(11), global.getHarborCupAction(99)}),
        ElementsAre(5, 7, 7));

    putTable("global", R"(<r><CityDefend ArmyRate="2500"/></r>)");
    // Read in ten-thousandths as well: 2500 is a quarter.
    EXPECT_EQ(CGlobalConfig().CityDefendArmyRate, 0.25F);
}

// Costs lie on straight lines between the points given by interval and value. An interval without
// a value is ignored, as 999 is in the first record.
TEST(ValueCount, InterpolatesAndRoundsUp)
{
    putTable("valuecount", R"(<r><record type="1" interval="0,100,200,999" value="0,50,150"/>
        <record type="2" interval="0,100" value="10,10"/><record type="3" interval="5,5" value="1,2"/>
        <record type="4" interval="5" value="1"/><record type="5" interval="100,200" value="50,60"/>
        <record type="6" interval="0,8000000000" value="0,4000000000"/></r>)");
    // For kind 1, an amount of 1 costs 0.5 and rounds up to 1, and 300 lies past the last point,
    // so the last slope carries on: 150 + 100 = 250. Kind 5 carries on downwards: 50 - 5 = 45.
    // Kind 2 is flat and gives 0 beyond its end; a single point, two equal intervals or an unknown
    // kind also give 0. Kind 6 needs more than 32 bits, and its half is still rounded up.
    const struct {
        int kind;
        int64_t amount;
        uint64_t cost;
    } cases[] = {
        {1, 1, 1}, {1, 50, 25}, {1, 101, 51}, {1, 200, 150}, {1, 300, 250},
        {1, 0, 0}, {1, -5, 0},  {2, 100, 10}, {2, 150, 0},   {3, 5, 0},
        {3, 9, 0}, {4, 5, 0},   {5, 50, 45},  {9, 50, 0},    {6, 10000000001, 5000000001},
    };
    for (const auto& [kind, amount, cost] : cases) {
        EXPECT_EQ(CValueCountConfig::singleton()->costImpl(AttributeNumber{kind}, amount), cost)
            << kind << ' ' << amount;
    }
}

TEST(ValueCount, IsNullUntilItsFileCanBeRead)
{
    putTable("valuecount", R"(<r><record type="1" interval="0,1"/></r>)");
    // The record has no value attribute, so there is no instance. The failure is not remembered:
    // once a readable table is in place, even an empty one, the next call succeeds.
    EXPECT_FALSE(CValueCountConfig::singleton());
    putTable("valuecount", "<r/>");
    EXPECT_TRUE(CValueCountConfig::singleton());
}

// Without a Quality element reading ends early, so the BuyGoldTime given in the table is not taken
// and 300 stays.
TEST(ClientSettings, StopsWithoutQualitiesAndZeroesWhatInfoLacks)
{
    putTable("client_global", R"(<r><mainui><info for_city_min="0.5" for_pad_city_min="0.25" effect="1,2"/></mainui>
        <BuyGoldTime time="1"/></r>)");
    const CClientGlobalConfig settings;
    // An info element that lacks this attribute sets it to 0. With no info element at all the
    // default of 10 stays, as SkipsIncompleteRows shows.
    EXPECT_EQ(settings.for_city_max, 0);
    EXPECT_EQ(settings.building_move_low_speed, 2104);
    EXPECT_EQ(settings.BuyGoldTime, 300);
    EXPECT_EQ(settings.getNowEffect()->first, 0);
    // With no qualities loaded the colour is transparent; a quality that merely lacks a colour
    // gets white, as the next test shows.
    EXPECT_EQ(settings.getQualityInfo(3).nameTextColor, engine::kTransparent);
    EXPECT_EQ(settings.getNextAnimSpeed(2).Speed, 1);
    EXPECT_EQ(settings.getMainCityUIMin(), 0.5F);
    // The hook is replaced after the settings were built and still takes effect, so the device is
    // asked on each call.
    tableHooks().isPadDevice = [] { return true; };
    EXPECT_EQ(settings.getMainCityUIMin(), 0.25F);
}

TEST(ClientSettings, LookUpsFallBack)
{
    putTable("client_global", R"(<r><mainui><info effect="1,1,0;2,2,100"/></mainui>
        <Quality ImagePath="q/"><Quality id="2" image="two" nameTextColor="0xFF8000"/><Quality id="4"/><Quality/></Quality>
        <Team><Team id="1" image="one"/></Team><PVE Lineup="5,,6"/>
        <Ranking><Ranking rank="1" image="gold"/><Ranking rank="4" image="plain"/><Ranking rank="9"/></Ranking>
        <VideoAnimSpeed><List/><List Speed="2"/><List Speed="4"/></VideoAnimSpeed></r>)");
    const CClientGlobalConfig settings;
    // Quality 9 does not exist and gets the picture of quality 2, with the folder of the enclosing
    // element put in front.
    EXPECT_EQ(settings.getQualityInfo(9).image, "q/two");
    EXPECT_EQ(settings.getQualityInfo(2).nameTextColor, (Color{255, 128, 0, 255}));
    EXPECT_EQ(settings.getQualityInfo(4).nameTextColor, engine::kWhite);
    // Team has no ImagePath of its own, yet its picture gets the folder given by Quality.
    EXPECT_EQ(settings.getQueueIconPath(0), "q/one");
    EXPECT_EQ(settings.getRankBackgroundImage(2), "plain");
    EXPECT_EQ(settings.getNowEffect()->first, 2);
    // The empty place in "5,,6" counts as 0, and the 6 behind it is not taken.
    EXPECT_TRUE(!settings.isAutoPveID(6) && settings.isAutoPveID(0));
    // The speeds form a ring of 1, 2 and 4, where the row without a Speed stands for 1. The last
    // wraps round to the first, and a speed not in the ring also leads to 1.
    for (const auto& [speed, next] : {std::pair{1, 2}, {2, 4}, {4, 1}, {3, 1}}) {
        EXPECT_EQ(settings.getNextAnimSpeed(speed).Speed, next);
    }
}

TEST(ClientSettings, SkipsIncompleteRows)
{
    putTable("client_global", R"(<r><mainui/><Quality/>
        <CityMapWater><Water file="a" scale="1" uvscale="2" pos="1,2"/>
          <Water file="b" scale="1" uvscale="2" pos="1,2" dir="0.5,4"/></CityMapWater>
        <MoveNpc><g npc_id="1,2,3" npc_node_name="a,b"/><g npc_id="1,2" npc_node_name="a,b"/></MoveNpc>
        <PVEStation><List ID="5" txt="half"/><List txt="name" txt_1="note"/></PVEStation></r>)");
    const CClientGlobalConfig settings;
    EXPECT_EQ(settings.for_city_max, 10);
    // Water "a" has no dir and is dropped whole instead of being filled with defaults.
    ASSERT_EQ(settings.waterEffects.size(), 1U);
    EXPECT_EQ(settings.waterEffects[0].dir_y, 4);
    // Ids and node names are paired by position, so the group with three ids and two names is
    // dropped.
    ASSERT_EQ(settings.movingNpcs.size(), 1U);
    EXPECT_EQ(settings.movingNpcs[0].npcIdsByNode.at("b"), 2);
    // The second row has no ID and is found under 5, the ID of the row before it.
    EXPECT_EQ(settings.getPVEStanceNoteTID(5), "note");
}

TEST(CarriedOverAttributes, ComeFromTheRowBefore)
{
    putTable("ui_common_icon", R"(<r><Race><List ID="1" note="race"/><List ID="2"/></Race>
        <ArmyType><List ID="1" Icon="army"/></ArmyType><List ID="1" tid="name"/><List ID="2"/></r>)");
    const CClientGlobalConfig settings;
    // Races do not inherit the note, unlike the common icons: there ID 2 takes the tid from the
    // List before it and the Icon from as far back as the ArmyType section.
    EXPECT_EQ(settings.getRaceInfo(2)->note, "");
    EXPECT_EQ(settings.getUICommonIcon(2)->Icon, "army");
    EXPECT_EQ(settings.getUICommonIcon(2)->tid, "name");
    EXPECT_EQ(settings.getUICommonIconTextInfo(3).text, "null UICommonIconTextInfo");

    putTable("settingUI", R"(<r><b Id="1" Icon="icon"/><b Id="2"/></r>)");
    EXPECT_EQ(CSettingConfig().getValue().at(1).icon, "icon");

    putTable("lord_head", R"(<r><h ID="3" BigIcon="first"/><h BigIcon="second"/><h ID="4"/></r>)");
    const CLordHeadConfig heads;
    EXPECT_EQ(heads.getHeadInfo(3)->bigIcon, "first");
    // The row without an ID leaves head 3 as it was, but its icon passes on to the next row, which
    // has none.
    EXPECT_EQ(heads.getHeadInfo(4)->bigIcon, "second");
}

TEST(RepeatedIds, UpdateTheEarlierRow)
{
    putTable("banner_info", R"(<r><b Id="5" Icon="icon" CostBanner="1"/><b Id="5" CostBanner="2"/></r>)");
    const BannerInfoConfig banners;
    // The list keeps both rows, and the second inherits the icon; looking up by id gives the later
    // row.
    EXPECT_EQ(banners.getBannerInfo().at(0).CostBanner, 1);
    EXPECT_EQ(banners.getBannerInfo().at(1).Icon, "icon");
    EXPECT_EQ(banners.getBannerInfoCfg(5)->CostBanner, 2);

    putTable("effect", R"(<r RootPath="fx/"><e ID="1" File="fire" Tag="t" Type="flyer" Scale="2" sound="3"/><e ID="1"/>
        <e ID="2" Type="line"/><e ID="3" Type="2"/><e File="no id"/></r>)");
    const EffectConfigManager effects;
    const EffectConfig& fire = *effects.getEffectConfig(1);
    // The repeated row holds nothing but the ID. File, type and scale survive it, while tag and
    // sound fall back to their defaults.
    EXPECT_EQ(std::tie(fire.File, fire.Tag, fire.Type, fire.Scale, fire.sound),
              std::tuple("fx/fire", "", EffectKind::Flyer, 2, 0));
    EXPECT_EQ(effects.getEffectConfig(2)->Type, EffectKind::Line);
    // A type may be given by name or by number.
    EXPECT_EQ(effects.getEffectConfig(3)->Type, EffectKind{2});
    EXPECT_FALSE(effects.getEffectConfig(0));
}

TEST(ModelTable, OffsetsFallbacksAndCarriedFields)
{
    putTable("model", R"(<r><Hero>
        <h Id="1" Offset="10,20" ModelFile="unused" Scale="2" IconSmall="icon" HasModel="1" Effect="7">
          <model type="1" file="a" offset="1,2"/><model type="2" file="b"/><model file="no type"/></h>
        <h Id="2" Offset=",3,4" ModelFile="main"/><h Id="3"/><h Id="1" ModelFile="late"/>
        </Hero><Soldier><s Id="1"/></Soldier></r>)");
    const CModelConfig models;
    // Dereferences both lookups, so it may only be called for a hero and a type that yield a
    // model.
    const auto model = [&models](int id, int type) {
        const SceneModelInfo::Item& item = *models.getHeroInfo(id)->getModelByType(type);
        return std::tuple(item.file, item.offset_x, item.offset_y);
    };
    // Type 3 is not listed, so the first model serves, and its offset is added to the hero's: 10 +
    // 1 and 20 + 2. A model without an offset gets 0, 0 and not the hero's.
    EXPECT_EQ(model(1, 3), std::tuple("a", 11, 22));
    EXPECT_EQ(model(1, 2), std::tuple("b", 0, 0));
    // With no model children, ModelFile and the hero's own offset are used. The empty piece in
    // ",3,4" is dropped, which leaves 3 and 4.
    EXPECT_EQ(model(2, -1), std::tuple("main", 3, 4));
    EXPECT_FALSE(models.getHeroInfo(3)->getModelByType(-1));

    const HeroModelInfo& second = *models.getHeroInfo(2);
    // Icon and effect carry over from the hero before, scale and HasModel do not. Nothing carries
    // over into the Soldier section.
    EXPECT_EQ(std::tie(second.IconSmall, second.Effect, second.Scale, second.HasModel),
              std::tuple("icon", 7, 1, false));
    EXPECT_EQ(models.getSoldierInfo(1)->Effect, 0);
}

TEST(SpriteSheets, OnlyPermanentOnesLoadAndOnlyWhenAsked)
{
    putTable("plist", R"(<r><s path="a" permanent="1"/><s path="b"/></r>)");
    std::vector<std::string> calls;
    tableHooks().loadSpriteSheet = [&calls](const std::string& path) { calls.push_back("load " + path); };
    tableHooks().registerSpriteSheet = [&calls](const std::string& path) { calls.push_back(path); };
    PlistTextureConfig::loadPlistInfo(false);
    PlistTextureConfig::loadPlistInfo(true);
    // The first call registers both sheets and loads none. The second loads the permanent one
    // before registering it, then registers both again.
    EXPECT_THAT(calls, ElementsAre("a", "b", "load a", "a", "b"));
}

TEST(PushTable, ReadsOnce)
{
    putTable("push", R"(<r Disabletime="23,7"><SetPush><List Type="1" IdSet="1,2"/><List Type="1" IdSet="3"/>
        <List IdSet="4"/></SetPush></r>)");
    NotifyConfig push;
    // The second call succeeds without reading again; otherwise the ids of type 1, merged from two
    // rows, would appear twice below.
    EXPECT_TRUE(push.initialize() && push.initialize());
    EXPECT_EQ(std::tie(push.quietStart, push.quietEnd), std::tuple(23, 7));
    EXPECT_THAT(push.getNotifyByTypeID(1)->IdSet, ElementsAre(1, 2, 3));
    // The row without a Type is left out.
    EXPECT_EQ(push.getAll().size(), 1U);
}

} // namespace
