/*
 * Fills the four soldier skill panels and the detail area they share, and starts the upgrade of
 * the selected skill. bindSoldierSkills has to run first: it finds the widgets, keeps their layout
 * texts as templates and ties each tab to showDetail. showSoldierSkills then stores the hero's
 * skills in the panels and selects a tab, whose callback draws the detail from what that panel
 * stored. The upgrade button and canGrowASoldierSkill do not look anything up again; they read the
 * flags that the panels hold.
 */
#include "Engine/widgets/Button.h"
#include "Engine/widgets/ImageView.h"
#include "Engine/widgets/Text.h"
#include "UI/common/SavedText.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/framework/reader/NumberedName.h"
#include "UI/framework/tips/CSystemTip.h"
#include "UI/hero/HeroInfoUI.h"
#include "UI/hero/growth/ArmySkillUpgradUI.h"
#include "config/city/CClientBuildingConfigManager.h"
#include "config/skill/ArmySkillConfig.h"
#include "data/city/CBuildingDataManager.h"
#include "data/hero/ClientHeroInfo.h"
#include "data/hero/HeroDataManager.h"

#include <algorithm>
#include <iterator>
#include <tuple>

// The four skills of the hero's soldiers: a panel each, and below them the name, level and description of the
// selected one with the one upgrade button.

namespace {

// Gives an empty string when the config has no row, so the tip can still be built around it.
SSString buildingName(BuildingType type)
{
    const ClientBuildingInfo* const row = CClientBuildingConfigManager::singleton()->getInfo(type, 1);
    return row ? TextConfigManager::singleton()->getText(row->name_tid) : SSString();
}

} // namespace

// The number counts from 1, as the widget names do. Every panel gets the same pointers to the
// detail texts and the button, so whichever panel runs showDetail last owns what they show.
void HeroInfoUI::SoldierSkillInfo::bind(const Finder& find, int number, const SoldierSkillInfo& shared)
{
    nameText = shared.nameText;
    detailLevelText = shared.detailLevelText;
    descText = shared.descText;
    nameTid = shared.nameTid;
    detailLevelTid = shared.detailLevelTid;
    descTid = shared.descTid;
    upgradeButton = shared.upgradeButton;
    find(icon, numberedName("m_pImgSkill_Talent_%d", number));
    find(upMark, numberedName("m_pImgSkill_Talent_Up_%d", number));
    find(maxMark, numberedName("m_pImgSkill_Talent_Max_%d", number));
    levelTid = findSavedText(find, levelText, numberedName("m_pTextSkill_Talent_%d", number));
    // The icon carries the two texts for a skill not yet learned, its name and what unlocks it, so
    // it must be found before this line.
    std::tie(lockedNameTid, unlockTid) = HeroInfoUI::propertyPair(icon);
}

// Stores the skill and draws its panel; false means that the config does not know the skill.
// otherPlayer must be set before the call, because canUpgrade depends on it.
bool HeroInfoUI::SoldierSkillInfo::setSkillInfo(const IDValue& skill, int hero)
{
    skillID = skill.id;
    level = skill.value;
    heroID = hero;
    const ArmySkillConfig& skills = *ArmySkillConfig::singleton();
    const ArmySkillCfgInfo* const row = skills.getSkillInfo(skillID);
    if (!row) {
        // A soldier with fewer skills than panels shows nothing of the hero shown before in the rest.
        canUpgrade = false;
        isMax = false;
        for (engine::Node* node :
             {static_cast<engine::Node*>(icon), upMark, maxMark, static_cast<engine::Node*>(levelText)})
            safeVisible(node, false);
        // The unknown id stays stored, so showDetail fails the same lookup and clears the shared
        // area. Clearing canUpgrade is enough to stop an upgrade, as both readers of buildingReady
        // test canUpgrade too.
        return false;
    }
    safeVisible(icon, true);
    setImageTexture(icon, row->Icon);
    // Level 0 stands for a skill not yet learned: gray icon, no level label, and neither the max
    // mark nor an upgrade.
    SetNodeGray(icon, level <= 0);
    isMax = level > 0 && skills.skillIsMaxLevel(skillID, level);
    if (isMax) {
        SetNodeGray(icon, false);
        safeVisible(upMark, false);
    }
    safeVisible(maxMark, isMax);
    safeVisible(levelText, level > 0 && !isMax);
    const ClientHeroInfo* const record = HeroDataManager::singleton()->getHeroInfoByID(heroID);
    if (record) {
        // The building is left out of this test on purpose of display: the up mark shows even
        // while the building is too low, and buildingReady holds that part separately.
        canUpgrade = level > 0 && skills.skillCanLevelUp(skillID, level, record->star) && otherPlayer == kOwnHero;
        safeVisible(upMark, canUpgrade);
    }
    setText(levelText, levelTid, level);
    if (record) {
        needBuildingType = record->getSoldierInfo()->buildType;
        const ArmySkillLvInfo* const levelRow = skills.getSkillLvInfo(skillID, level);
        // The need comes from the row of the present level. If that row asks for 5 and the highest
        // building is 4, buildingReady is false; without a row the need is 0, which a highest
        // level of 0 already meets.
        needBuildingLevel = levelRow ? levelRow->UpNeedLV : 0;
        buildingReady = CBuildingDataManager::singleton()->getHighestLvl(needBuildingType) >= needBuildingLevel;
    }
    return true;
}

void HeroInfoUI::SoldierSkillInfo::showDetail()
{
    const ClientHeroInfo* const hero = HeroDataManager::singleton()->getHeroInfoByID(heroID);
    const ArmySkillConfig& skills = *ArmySkillConfig::singleton();
    const ArmySkillCfgInfo* const row = skills.getSkillInfo(skillID);
    if (!hero || !row) {
        // The shared texts and button would otherwise go on showing the skill selected before.
        for (engine::Text* text : {nameText, detailLevelText, descText})
            setString(text, "");
        safeVisible(upgradeButton, false);
        return;
    }
    // A locked skill takes the name template read from the icon, a learned one the template of the
    // shared name label.
    TextConfigManager::singleton()->putSecondTidStringIntoFirstTid((level <= 0 ? lockedNameTid : nameTid).AsStdString(),
                                                                   row->Name, nameText);
    setText(detailLevelText, detailLevelTid, level);
    if (level <= 0) {
        // The unlock text names the building in armyTypeBuild, a different field from the
        // buildType that is checked for upgrades.
        const ClientBuildingInfo* const building =
            CClientBuildingConfigManager::singleton()->getInfo(hero->getSoldierInfo()->armyTypeBuild, 1);
        if (!building)
            return;
        _setTextInfoAndResize(descText, unlockTid, TextConfigManager::singleton()->getText(building->name_tid));
    } else {
        const ArmySkillLvInfo* const levelRow = skills.getSkillLvInfo(skillID, level);
        if (!levelRow)
            return;
        _setTextInfoAndResize(descText, descTid, SSString(levelRow->getInfoText()));
    }
    // The button stays visible but gray while only the building is lacking, and the click handler
    // has a branch that names the building and level needed.
    safeVisible(upgradeButton, canUpgrade && otherPlayer == kOwnHero);
    SetButtonGray(upgradeButton, !buildingReady);
    safeVisible(detailLevelText, level > 0 && otherPlayer == kOwnHero);
}

// Changes only the look; canUpgrade and isMax stay as they were. The level label follows the
// stored level, not the argument.
void HeroInfoUI::SoldierSkillInfo::setEnable(bool enable)
{
    SetNodeGray(icon, !enable);
    safeVisible(levelText, level > 0);
}

// The max mark and the level number exclude each other. Passing false does not bring the up mark
// back; that takes setCanLvUp.
void HeroInfoUI::SoldierSkillInfo::setMaxLv(bool max)
{
    if (max) {
        SetNodeGray(icon, false);
        safeVisible(upMark, false);
    }
    safeVisible(maxMark, max);
    safeVisible(levelText, !max && level > 0);
    isMax = max;
}

// Takes the flag as given, without the level, star and owner tests of setSkillInfo, and the
// upgrade button then acts on it.
void HeroInfoUI::SoldierSkillInfo::setCanLvUp(bool can)
{
    safeVisible(upMark, can);
    canUpgrade = can;
}

void HeroInfoUI::showSoldierSkills(const ClientHeroInfo& hero)
{
    const ClientSoldierInfo& soldier = *hero.getSoldierInfo();
    for (int i = 0; i < kSoldierSkillCount; ++i) {
        SoldierSkillInfo& panel = m_soldierSkills[static_cast<size_t>(i)];
        panel.otherPlayer = m_viewMode;
        panel.setSkillInfo(soldier.getSkillByIndex(i), hero.heroID);
    }
    // Comes after the loop because showDetail reads what the loop stored. m_selectedSkill is not
    // reset here, so the tab chosen for one hero carries over to the next.
    m_skillTabs.select(static_cast<size_t>(m_selectedSkill));
}

// The cast would turn -1 into a huge index, so negative values are stopped first.
void HeroInfoUI::onTalentClicked(int index)
{
    // An index outside the panels keeps the selected one.
    if (index >= 0)
        m_skillTabs.select(static_cast<size_t>(index));
}

void HeroInfoUI::bindSoldierSkills(const Finder& find, const BindByName& onClick)
{
    // The detail texts and the button below the panels serve all four; their layout texts are read before any
    // panel fills them.
    SoldierSkillInfo shared;
    shared.nameTid = findSavedText(find, shared.nameText, "m_pTextSkill_Talent_name");
    shared.detailLevelTid = findSavedText(find, shared.detailLevelText, "m_pTextSkill_Talent_lv");
    shared.descTid = findSavedText(find, shared.descText, "m_pTextSkill_Talent_Introduction");
    find(shared.upgradeButton, "m_pBtntalent_5_Up");
    for (int i = 0; i < kSoldierSkillCount; ++i)
        m_soldierSkills[static_cast<size_t>(i)].bind(find, i + 1, shared);
    // The last value is the index into m_soldierSkills and counts from 0, while the widget names
    // count from 1.
    static constexpr SkillTab kSkillTabs[] = {{"m_pPanel_talent_1", "m_pImgSkill_Talent_effict_1", 0},
                                              {"m_pPanel_talent_2", "m_pImgSkill_Talent_effict_2", 1},
                                              {"m_pPanel_talent_3", "m_pImgSkill_Talent_effict_3", 2},
                                              {"m_pPanel_talent_4", "m_pImgSkill_Talent_effict_4", 3}};
    // Adding a panel without a tab row, or the reverse, stops the build here.
    static_assert(std::size(kSkillTabs) == kSoldierSkillCount);
    m_skillTabs.bind(find, onClick, kSkillTabs, [this](const SkillTab& tab) {
        m_selectedSkill = tab.skill;
        m_soldierSkills[static_cast<size_t>(tab.skill)].showDetail();
    });
    onClick("m_pBtntalent_5_Up", [this] { onUpgreadTalentButtonClicked(); });
}

// Stricter than the up mark: a skill counts only if its building is ready as well. The answer is
// as fresh as the last update of the panels.
bool HeroInfoUI::canGrowASoldierSkill() const
{
    return std::any_of(m_soldierSkills.begin(), m_soldierSkills.end(),
                       [](const SoldierSkillInfo& skill) { return skill.canUpgrade && skill.buildingReady; });
}

void HeroInfoUI::onUpgreadTalentButtonClicked()
{
    // Guards the array access below.
    if (m_selectedSkill < 0 || m_selectedSkill >= kSoldierSkillCount)
        return;
    const SoldierSkillInfo& panel = m_soldierSkills[static_cast<size_t>(m_selectedSkill)];
    if (!panel.canUpgrade)
        return;
    // The dialog gets the values stored in the panel, so it opens on the skill and level that were
    // last drawn.
    if (panel.buildingReady)
        ArmySkillUpgradUI::showUI(false, {.heroId = panel.heroID, .skillId = panel.skillID, .level = panel.level});
    else
        CSystemTip::showTid("hero_talent_text_1", buildingName(panel.needBuildingType), panel.needBuildingLevel);
}
