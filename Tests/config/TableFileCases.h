/*
 * Pairs each XML table file under "resource/" with a function that loads its data and tells
 * whether something from the sample file arrived. Most entries get that function from HOLDS, which
 * builds a fresh table and evaluates one lookup on it; text_en.xml and plist.xml have functions of
 * their own because a newly built table is not enough to probe them. A class that reads several
 * files has one entry per file, each with a lookup that depends on that file, as the five
 * HeroEquipConfig entries do. The alert strings are plain data beside the probe, which does not
 * look at them.
 */
#pragma once

#include "Engine/io/FileSystem.h"
#include "config/TableHooks.h"
#include "config/buff/CBuffConfig.h"
#include "config/buff/CBuffEffect.h"
#include "config/campaign/CMonsterConfig.h"
#include "config/campaign/CPveConfig.h"
#include "config/chat/CEmojiConfig.h"
#include "config/city/CBuildingAreaConfig.h"
#include "config/city/CBuildingFunctionConfig.h"
#include "config/city/CBuildingLevelUpConfig.h"
#include "config/city/CCityHpConfig.h"
#include "config/city/CCityPlusConfig.h"
#include "config/city/CClientBuildingConfigManager.h"
#include "config/city/CClientBuildingOpearteConfig.h"
#include "config/city/CMainTipsConfig.h"
#include "config/city/CTrapConfigManager.h"
#include "config/city/CbuildingTipsConfig.h"
#include "config/city/QueueConfig.h"
#include "config/display/BannerInfoConfig.h"
#include "config/display/BattleLoadingConfig.h"
#include "config/display/CImagePathConfig.h"
#include "config/display/CLordHeadConfig.h"
#include "config/display/CModelConfig.h"
#include "config/display/EffectConfigManager.h"
#include "config/display/PlistTextureConfig.h"
#include "config/dominion/CDominionBuildingConfig.h"
#include "config/dominion/CDominionConfig.h"
#include "config/dominion/CDominionNpcConfig.h"
#include "config/dominion/CDominionPlaceConfig.h"
#include "config/dominion/DominionInfomationConfig.h"
#include "config/equip/HeroEquipConfig.h"
#include "config/event/CActivityIconConfig.h"
#include "config/event/CNewBieMainConfig.h"
#include "config/expedition/CAnabasisResetConfig.h"
#include "config/expedition/CRevengeConfig.h"
#include "config/hero/HeroConfig.h"
#include "config/hero/SoulConfig.h"
#include "config/item/BoxConfig.h"
#include "config/item/CItemSpeedUpConfigManager.h"
#include "config/item/ItemConfig.h"
#include "config/league/CLeagueTechConfig.h"
#include "config/league/LeagueConfigManager.h"
#include "config/league/LeagueQuestConfigManager.h"
#include "config/league/LeagueWarConfigManager.h"
#include "config/mail/CMailConfig.h"
#include "config/mail/CSystemMailConfig.h"
#include "config/map/CClientMapConfig.h"
#include "config/map/CHarborConfig.h"
#include "config/map/CResourceConfig.h"
#include "config/map/CServerMapConfigManager.h"
#include "config/map/MapNeighbourConfig.h"
#include "config/notice/NoctiveGetConfig.h"
#include "config/notice/NotifyConfig.h"
#include "config/quest/CDailyActivityConfig.h"
#include "config/quest/CUpRewardConfig.h"
#include "config/quest/QuestConfig.h"
#include "config/science/ScienceConfig.h"
#include "config/settings/CClientGameInitConfig.h"
#include "config/settings/CClientGlobalConfig.h"
#include "config/settings/CGlobalConfig.h"
#include "config/settings/CSettingConfig.h"
#include "config/settings/CUrlConfig.h"
#include "config/settings/CValueCountConfig.h"
#include "config/shop/CGiftPackConfig.h"
#include "config/shop/CItemShopConfig.h"
#include "config/shop/CLeagueShopConfig.h"
#include "config/shop/CSpecialStoreConfig.h"
#include "config/shop/CTradeConfig.h"
#include "config/shop/CVipCfg.h"
#include "config/shop/CWishingPoolConfig.h"
#include "config/skill/ArmySkillConfig.h"
#include "config/skill/SkillConfig.h"
#include "config/skill/VedioSkillConfig.h"
#include "config/text/CLanguageConfig.h"
#include "config/text/TextConfigManager.h"
#include "config/troop/CFariyConfig.h"
#include "config/troop/CSoulOfferConfig.h"
#include "config/troop/SoldierConfig.h"

#include <ostream>
#include <string>

/// The table files that the game reads, each with the table that reads it and a probe of its sample rows.
struct TableFileCase {
    /// Under "resource/".
    std::string file;
    /// Builds a new table and tells whether it holds something from the sample file.
    bool (*hasSampleRow)();
    /// Empty for a table that fails silently.
    std::string alertTitle = {};
    /// Empty for the usual message.
    std::string alertMessage = {};
};

// Expands to a lambda without captures, because only such a lambda converts to the plain function
// pointer in hasSampleRow. The condition must call the object "table", the name declared here. The
// cast gives every probe the return type bool, whether the lookup yields a pointer, a number or a
// flag, so a null pointer and a count of 0 both mean "no sample row". It is evaluated while the
// table still exists, so a pointer into the table never leaves the lambda. A comma outside a
// call's parentheses would split the macro argument, hence the extra pair around (table.init(),
// table.getTaskUrl("community")).
#define HOLDS(Class, condition)                                                                                        \
    [] {                                                                                                               \
        Class table;                                                                                                   \
        return static_cast<bool>(condition);                                                                           \
    }

// Probes plist.xml through its side effect: loading the list calls the registerSpriteSheet hook,
// so the probe installs a hook that notes the call and reports whether it came. HOLDS does not fit
// here, since loadPlistInfo is called on the class and leaves no table object to query. The hook
// is shared state reached through tableHooks(), so this function replaces whatever was installed
// before and leaves the hook empty afterwards.
inline bool registersSheets()
{
    // Stays false unless the hook runs, so a list that is absent or names no sheet makes the probe
    // fail. One call is enough, and further calls just set the same value again.
    bool registered = false;
    // The hook ignores the sheet's name, because the probe asks only whether a sheet was
    // registered, not which one. It captures the local flag by reference, which ties the hook's
    // useful life to this function. It must be in place before the load below, or the calls would
    // go unseen.
    tableHooks().registerSpriteSheet = [&registered](const std::string&) { registered = true; };
    // Only hook calls made before this returns count, since the hook is removed on the next line.
    PlistTextureConfig::loadPlistInfo(false);
    // The hook still refers to the local flag, which ends with this function. Left installed, it
    // would write to a dead variable the next time a plist is loaded, so it has to go before the
    // return.
    tableHooks().registerSpriteSheet = nullptr;
    // Tells that at least one sheet was registered, not how many.
    return registered;
}

// Probes the main text file. Building a TextConfigManager already brings in the login texts, which
// is why the text_login_en.xml entry can use HOLDS, but the main texts arrive only through an
// explicit initFromFile call. That extra step needs a function of its own, whose signature matches
// hasSampleRow.
inline bool hasMainTexts()
{
    // A local manager rather than the singleton, so texts loaded elsewhere cannot make the probe
    // succeed, and the load here does not change what other code sees.
    TextConfigManager texts;
    // Names English outright instead of passing NotChosen, which would follow the manager's chosen
    // language. The entry is about text_en.xml, so the language must not vary with settings.
    texts.initFromFile(TextConfigManager::eConfigFileType::Main, E_LANGUAGE_TYPE::English);
    // Uses tryGetConfig because getConfig never reports absence: for an unknown id it hands back
    // an entry that shows the id itself, and records a missing resource. The id has to be one that
    // the main file supplies, since an id from the login texts would be found even if the main
    // file failed to load.
    return texts.tryGetConfig("ui_resource_1") != nullptr;
}

// One line per file. Each probe asks for a row by a key other than 0, which a stray element could not supply.
inline const TableFileCase kTableFileCases[] = {
    {"local/language.xml", HOLDS(CLanguageConfig, table.getLanguageInfo(E_LANGUAGE_TYPE::English))},
    {"local/text/text_login_en.xml", HOLDS(TextConfigManager, table.tryGetConfig("en"))},
    {"local/text/text_en.xml", hasMainTexts},
    {"local/url_android/url_en.xml", HOLDS(CUrlConfig, (table.init(), table.getTaskUrl("community")))},
    {"local/verson.xml", HOLDS(CUrlConfig, !table.getGameInfo().version.empty())},
    {"xml/emoji.xml", HOLDS(TextConfigManager, table.tryGetConfig("emoji_smile"))},
    {"xml/banner_info.xml", HOLDS(BannerInfoConfig, table.getBannerInfoCfg(1))},
    {"xml/battle_loading.xml", HOLDS(BattleLoadingConfig, table.getHeroInfoRandomly())},
    {"xml/buff.xml", HOLDS(CBuffConfig, table.getBuff(1))},
    {"xml/buff_effect.xml", HOLDS(CBuffEffect, table.getBuffEffectData(1))},
    {"xml/build_area.xml", HOLDS(CBuildingAreaConfig, table.getBuildVec(1) || table.getOpenArea(1))},
    {"xml/build_up_tip.xml", HOLDS(CbuildingTipsConfig, table.getActvie(7))},
    {"xml/building_function.xml", HOLDS(CBuildingFunctionConfig, table.getWallFunction(BuildingType::Wall, 1))},
    {"xml/building_levelup_info.xml", HOLDS(CBuildingLevelUpConfig, table.getMaxLevel(BuildingType::Farm))},
    {"xml/chat_emoji.xml", HOLDS(CEmojiConfig, table.getEmoji(1))},
    {"xml/city_hp.xml", HOLDS(CCityHpConfig, table.getCityHpCfgInfo().getOutFireGold())},
    {"xml/city_plus.xml", HOLDS(CCityPlusConfig, table.getCityPlusData(2))},
    {"xml/client_building.xml", HOLDS(CClientBuildingConfigManager, table.getInfo(BuildingType::Farm, 1))},
    {"xml/client_global.xml", HOLDS(CClientGlobalConfig, table.getQualityInfo(1).id)},
    {"xml/client_operate.xml", HOLDS(CClientBuildingOpearteConfig, table.getInfo(OPERATE_UPGRADE))},
    {"xml/client_system_box.xml", HOLDS(CClientGlobalConfig, table.getMessageConfig(1))},
    {"xml/effect.xml", HOLDS(EffectConfigManager, table.getEffectConfig(1146))},
    {"xml/gameinit.xml", HOLDS(CClientGameInitConfig, table.padRatio != 0.75F)},
    {"xml/global.xml", HOLDS(CGlobalConfig, table.getQueueCount() || table.getHarborCupAction(5000))},
    {"xml/harbor.xml", HOLDS(CHarborConfig, table.getConfig(1))},
    {"xml/image_path.xml", HOLDS(CImagePathConfig, !table.getPath("default_note_image").empty())},
    {"xml/lord_head.xml", HOLDS(CLordHeadConfig, table.getHeadInfo(1))},
    {"xml/mail.xml", HOLDS(CMailConfig, table.getGroupInfo(MailType::System))},
    {"xml/map_client.xml", HOLDS(CClientMapConfig, table.getOperateInfo(eMapOperation::Attack))},
    {"xml/map_neighbour.xml", HOLDS(MapNeighbourConfig, table.getInfo(1))},
    {"xml/model.xml", HOLDS(CModelConfig, table.getCastleInfo(1))},
    {"xml/notice_get.xml", HOLDS(NoctiveGetConfig, table.getNoctiveConfigByID(NoticeGetType::Hero))},
    {"xml/plist.xml", registersSheets},
    {"xml/push.xml", HOLDS(NotifyConfig, table.initialize() || table.initialize()), "NotifyConfig::_loadConfig"},
    {"xml/queue_config.xml", HOLDS(QueueConfig, table.getConfigByID(1))},
    {"xml/quick_note.xml", HOLDS(CMainTipsConfig, table.getData(1))},
    {"xml/resource.xml", HOLDS(CResourceConfig, table.getResourceConfigInfo(301))},
    {"xml/science.xml", HOLDS(ScienceConfig, table.getScienceInfoByScienceId(101))},
    {"xml/server_map.xml", HOLDS(CServerMapConfigManager, table.getServerMapConfig(1))},
    {"xml/settingUI.xml", HOLDS(CSettingConfig, table.getValue().size() > 1)},
    {"xml/system_mail.xml", HOLDS(CSystemMailConfig, !table.getSysMailInfo(11)->titleTid.empty())},
    {"xml/trap_constructor.xml", HOLDS(CTrapConfigManager, table.getTrap(1))},
    {"xml/ui_common_icon.xml", HOLDS(CClientGlobalConfig, table.getUICommonIcon(1))},
    {"xml/valuecount.xml", HOLDS(CValueCountConfig, table.initialize() && table.costImpl(AttributeNumber::Food, 1)),
     "loadConfig"},
    {"xml/activity_icon.xml", HOLDS(CActivityIconConfig, table.getActivityCfgInfo(1))},
    {"xml/anabasis_reset.xml", HOLDS(CAnabasisResetConfig, table.getSearchCost(5) && table.getSearchCost(5)->second)},
    {"xml/armyskill.xml", HOLDS(ArmySkillConfig, table.getSkillInfo(501)), "_loadConfigFile"},
    {"xml/box.xml", HOLDS(BoxConfig, table.getBoxInfoByID(1001)), "loadConfig"},
    {"xml/daily_activity.xml", HOLDS(CDailyActivityConfig, table.getDailyActivtyConfigByType(1, 1))},
    {"xml/dominion.xml", HOLDS(CDominionConfig, table.getConfig(1))},
    {"xml/dominion_build.xml", HOLDS(CDominionBuildingConfig, table.getBuildingNum(1))},
    {"xml/dominion_infomation_icon.xml", HOLDS(DominionInfomationConfig, table.getIconFile(1))},
    {"xml/dominion_place.xml", HOLDS(CDominionPlaceConfig, table.getPlaceNum(1))},
    {"xml/dominion_profit_configure.xml", HOLDS(CDominionConfig, table.getProfitInfo(1))},
    {"xml/equip.xml", HOLDS(HeroEquipConfig, table.getEquipConfig(100001))},
    {"xml/equip_expand.xml", HOLDS(HeroEquipConfig, table.getStrongTypeConfig(1, 1))},
    {"xml/equip_value.xml", HOLDS(HeroEquipConfig, table.getEquipExtraValueConfig(5001, 1) > 0)},
    {"xml/equipdiy.xml", HOLDS(HeroEquipConfig, table.getEquipDiyConfig(100003001))},
    {"xml/extrabuff.xml", HOLDS(HeroEquipConfig, table.getEquipExtraBuffConfig(5001))},
    {"xml/fairy.xml", HOLDS(CFariyConfig, table.getFariyData(12))},
    {"xml/hero.xml", HOLDS(HeroConfig, table.getHeroCfgInfoByID(1001)), "loadConfigData"},
    {"xml/hero_level_grow.xml", HOLDS(HeroConfig, table.getLvGrowExp(1, 1)), "loadLevelGrowConfigData"},
    {"xml/hero_star_grow.xml", HOLDS(HeroConfig, table.getStarGrowChipnum(1, 1)), "loadStarGrowConfigData"},
    {"xml/item.xml", HOLDS(ItemConfig, table.getItemInofByID(1001)), "loadItemConfig"},
    {"xml/item_shop.xml", HOLDS(CItemShopConfig, table.getCurItemShopVersion())},
    {"xml/item_speedup.xml", HOLDS(CItemSpeedUpConfigManager, table.getInfo(itemSpeedUpType::Building))},
    {"xml/league.xml", HOLDS(LeagueConfigManager, table.getFlagIconPath(1))},
    {"xml/league_accelerate.xml", HOLDS(CLeagueTechConfig, table.getTotalDonateTime())},
    {"xml/league_quest.xml", HOLDS(LeagueQuestConfigManager, table.getQuest(1))},
    {"xml/league_science.xml",
     HOLDS(CLeagueTechConfig, table.getTechInfo(1, 1) || table.getLimitByType(E_TECH_TYPE::Tier2))},
    {"xml/league_shop.xml", HOLDS(CLeagueShopConfig, table.getShop(1))},
    {"xml/league_war.xml", HOLDS(LeagueWarConfigManager, table.getDomAttackCost(0)->Battle_Time.second)},
    {"xml/market.xml", HOLDS(CTradeConfig, table.getTradeConfigInfo(1))},
    {"xml/monster.xml", HOLDS(CMonsterConfig, table.getMonsterConfigInfo(1))},
    {"xml/newbie_flower.xml", HOLDS(CNewBieMainConfig, table.getFlower(1))},
    {"xml/newbie_invest.xml", HOLDS(CNewBieMainConfig, table.getInvest(1))},
    {"xml/newbie_quest.xml", HOLDS(QuestConfig, table.getNewBieShow()->id), "loadConfig", "newbie_quest"},
    {"xml/newbie_recharge.xml", HOLDS(CNewBieMainConfig, table.getCharge(1))},
    {"xml/newbie_sign.xml", HOLDS(CNewBieMainConfig, table.getSign(1))},
    {"xml/npc_league.xml", HOLDS(CDominionNpcConfig, table.getinfo(1))},
    {"xml/package_show.xml", HOLDS(CGiftPackConfig, table.getInfo(1))},
    {"xml/pve_config.xml", HOLDS(CPveConfig, table.getPointInfo(10101))},
    {"xml/pve_monster.xml", HOLDS(CPveConfig, table.getHeroInfo(1))},
    {"xml/pve_star.xml", HOLDS(CPveConfig, table.getBaseValue(101) > 1)},
    {"xml/quest.xml", HOLDS(QuestConfig, table.getQuestConfigInfo(1)), "loadConfig"},
    {"xml/revenge.xml", HOLDS(CRevengeConfig, table.getMaxBuffTimes())},
    {"xml/skill.xml", HOLDS(SkillConfig, table.getSkillInfo(101)), "_loadConfig"},
    {"xml/skill_anim.xml", HOLDS(VedioSkillConfig, table.getAnimTiimline(1).size()), "loadConfig"},
    {"xml/skill_buff_expression.xml", HOLDS(VedioSkillConfig, table.getBuffExpression(1)), "loadConfig"},
    {"xml/skill_expression.xml", HOLDS(VedioSkillConfig, table.getSkillExpression(SkillHashKey(101, 1))), "loadConfig"},
    {"xml/skill_expression_shanking.xml", HOLDS(VedioSkillConfig, table.getShankEffect(1)), "loadConfig"},
    {"xml/soldier.xml", HOLDS(SoldierConfig, table.getSoldierCfgInfo(1)), "_loadSoldierConfig"},
    {"xml/soldier_population.xml", HOLDS(HeroConfig, table.getSoldierNumByPopulationType(1, 1, 1)),
     "_loadSoldierPopulation"},
    {"xml/soul.xml", HOLDS(SoulConfig, table.getSoulConfigInfo(1)), "_loadConfig"},
    {"xml/soul_evo.xml", HOLDS(SoulConfig, table.getSoulLockInfo(1)), "_loadConfig"},
    {"xml/soul_offer.xml", HOLDS(CSoulOfferConfig, table.getSacrificeNeedSiliverByCount(1, 0))},
    {"xml/special_store.xml", HOLDS(CSpecialStoreConfig, table.getRefreshCost(0))},
    {"xml/today_active.xml", HOLDS(CNewBieMainConfig, table.getData(1))},
    {"xml/up_reward.xml", HOLDS(CUpRewardConfig, table.getCityReward(2))},
    {"xml/vip_lv.xml", HOLDS(CVipCfg, table.getVipCfgInfo(1))},
    {"xml/wishing_pool.xml", HOLDS(CWishingPoolConfig, table.getMaxGoldBuyTimes())},
};

// GoogleTest finds this by argument-dependent lookup when it prints a TableFileCase, so it must
// stay in the same namespace as the struct. Without it a failing case would be shown as raw bytes;
// with it the message names the file, such as xml/buff.xml.
inline void PrintTo(const TableFileCase& table, std::ostream* out)
{
    *out << table.file;
}
