/*
 * Shows a hero's soldiers at their present level beside the next one, lists what the step needs,
 * and sends the request to raise them. One method does the whole drawing, run when the dialog
 * opens and again when hero news names this hero. The next level is worked out by filling a
 * scratch record with the same soldiers at another level, and the rows compare the two records.
 * Sending turns the buttons off, and a later draw decides their state again.
 */
#include "UI/hero/growth/ArmyUpgradUI.h"

#include "Engine/widgets/Button.h"
#include "Engine/widgets/ImageView.h"
#include "Engine/widgets/ListView.h"
#include "Engine/widgets/Text.h"
#include "UI/common/SavedText.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/hero/growth/RequirementRows.h"
#include "data/hero/HeroDataManager.h"
#include "data/player/PlayerUser.h"
#include "net/MessageSubject.h"
#include "net/messages/hero.h"

#include <algorithm>

namespace {

constexpr const char* kBuildingNeedTextId = "heroui_armycase_buildingneed_1lv";
constexpr const char* kBuildingHaveTextId = "heroui_armycase_buildingneed_2lv";
constexpr int kNoSkillToCome = -1;

/// The soldiers' record at another level, as the tables give it, before effects.
ClientSoldierInfo atLevel(const ClientSoldierInfo& soldier, int level)
{
    ArmyInfo army;
    army.soldierID = soldier.soldierID;
    army.level = level;
    army.amount = soldier.amount;
    // The two lists can differ in length, so only the part that both have is copied; slots beyond
    // it stay as ArmyInfo sets them up.
    for (size_t i = 0; i < army.skillLevels.size() && i < soldier.skillLevels.size(); ++i)
        army.skillLevels[i] = soldier.skillLevels[i];
    ClientSoldierInfo scratch;
    scratch.setServerData(army, soldier.ownHero);
    return scratch;
}

/// The level at which the soldiers learn their next skill, or kNoSkillToCome once they know all.
int nextSkillLevel(const ClientSoldierInfo& soldier)
{
    for (size_t i = 0; i < soldier.skills.size() && i < static_cast<size_t>(ArmyInfo::kSkillCount); ++i) {
        // A skill counts as unknown when its level is 0 or the list of levels ends before it. With
        // skillLevels {2, 0, 0} the second entry decides, and skills[1].value is returned. The
        // first such skill is taken as the next one, so the skills must be listed in the order of
        // learning.
        if (i >= soldier.skillLevels.size() || soldier.skillLevels[i] == 0)
            return soldier.skills[i].value;
    }
    return kNoSkillToCome;
}

SSString shown(int value)
{
    return SSStringForUI("{1}").format(value);
}

SSString shown(float value)
{
    return SSStringForUI("{1}").format(value);
}

} // namespace

void ArmyUpgradUI::bindController(const Finder& find, const BindByName& onClick, const BindByPtr&)
{
    // These names are also the keys of m_richTexts, so setHeroID must spell them the same way, odd
    // as they are; showRow passes over a name that it doesn't find without any sign.
    for (const char* row :
         {"m_pTextSodierlLv", "m_pTextSoldierHp", "m_pTextSoldierDps", "m_pTextSoldierDef", "m_pTextSoldierATKSpeed",
          "m_pTextSoldierMove", "m_pTextSoldierWeighted", "m_pTextSoldierSurfacePower"})
        _bindRichText(find, row);
    for (const char* caption : {"m_pTextType", "m_pTextNeed", "m_pTextHave", "m_pTextUpInformation", "m_pTextup_now_1",
                                "m_pTextup", "m_pTextup_now_2"})
        fillText(find.get<engine::Node>(caption));
    find(m_pBtnup, "m_pBtnup");
    find(m_pBtnup_now_1, "m_pBtnup_now_1");
    find(m_pBtnup_now_2, "m_pBtnup_now_2");
    find(m_pImgSodier, "m_pImgSodier");
    find(m_pListView, "m_pListView");
    m_raceTextId = findSavedText(find, m_pTextSoldierRace, "m_pTextSoldierRace");
    m_armyTypeTextId = findSavedText(find, m_pTextSoldierArms, "m_pTextSoldierArms");
    m_nextDetailTextId = findSavedText(find, m_pTextUpDetail, "m_pTextUpDetail");
    m_goldTextId = findSavedText(find, m_pTextup_now_Gold_1, "m_pTextup_now_Gold_1");
    onClick("m_pBtnup", [this] { onLevelUpButtonClicked(); });
    onClick("m_pBtnup_now_1", [this] { onLevelUpNowButtonClicked(); });
    onClick("m_pBtnup_now_2", [this] { onLevelUpNowButtonClicked(); });
}

void ArmyUpgradUI::_bindRichText(const Finder& find, const std::string& name)
{
    if (auto rich = bindGrowthRichText(find, name, RichTextFit::Corner))
        m_richTexts[name] = *rich;
}

void ArmyUpgradUI::initData(const ShowData& data)
{
    HeroDataManager::singleton()->registerHeroDataChangedCallback(
        this, [this](const HeroDataManager::HeroIds& heroIds) { onHeroDataChanged(heroIds); });
    setHeroID(data.heroId);
}

void ArmyUpgradUI::onClose()
{
    // The callback captures this and must not outlive the dialog.
    HeroDataManager::singleton()->unregisterHeroDataChangedCallback(this);
}

void ArmyUpgradUI::onHeroDataChanged(const std::vector<int>& heroIds)
{
    if (std::ranges::find(heroIds, m_heroId) != heroIds.end())
        setHeroID(m_heroId);
}

void ArmyUpgradUI::showRow(const std::string& name, const SSString& now, const SSString& next, bool rises)
{
    const auto found = m_richTexts.find(name);
    if (found != m_richTexts.end())
        found->second.show(rises ? found->second.riseId : found->second.steadyId, now, next);
}

void ArmyUpgradUI::setHeroID(int heroId)
{
    const ClientHeroInfo* const hero = HeroDataManager::singleton()->getHeroInfoByID(heroId);
    // An unknown hero changes nothing: m_heroId is set only after this check, so a later request
    // still names the hero on the screen.
    if (!hero)
        return;
    m_heroId = heroId;
    const ClientSoldierInfo& soldier = *hero->getSoldierInfo();
    const bool atTop = soldier.isMaxLevel();
    // At the top the record is built for the same level, so that no level past the last is asked
    // for. Soldiers at level 7 of 10 are compared with level 8, those at level 10 with level 10.
    const ClientSoldierInfo next = atLevel(soldier, atTop ? soldier.levelEx : soldier.levelEx + 1);

    const auto whole = [this](const char* row, int now, int then) {
        // Only a strict gain counts as a rise: 120 to 135 takes the rise text, while 120 to 120
        // takes the steady one.
        showRow(row, shown(now), shown(then), then > now);
    };
    whole("m_pTextSodierlLv", soldier.levelEx, next.levelEx);
    whole("m_pTextSoldierHp", soldier.hp, next.hp);
    whole("m_pTextSoldierDps", soldier.attack, next.attack);
    whole("m_pTextSoldierDef", soldier.defence, next.defence);
    whole("m_pTextSoldierATKSpeed", soldier.attackSpeed, next.attackSpeed);
    whole("m_pTextSoldierMove", soldier.moveSpeed, next.moveSpeed);
    showRow("m_pTextSoldierWeighted", shown(soldier.getLoad()), shown(next.getLoad()),
            next.getLoad() - soldier.getLoad() > 0.0f);
    showRow("m_pTextSoldierSurfacePower", shown(soldier.power), shown(next.power), next.power - soldier.power > 0.0f);

    setText(m_pTextSoldierRace, m_raceTextId, soldier.getRaceText());
    setText(m_pTextSoldierArms, m_armyTypeTextId, soldier.getArmyTypeText());
    setImageTexture(m_pImgSodier, soldier.iconBody);

    if (atTop) {
        if (m_pListView)
            m_pListView->removeAllItems();
        safeEnableButton(m_pBtnup, false);
        safeVisible(m_pBtnup_now_1, false);
        safeVisible(m_pBtnup_now_2, false);
        return;
    }
    if (!m_pListView)
        return;
    m_pListView->removeAllItems();
    // Despite its name this also takes in the item below. It stands for the needs that the now
    // buttons can't skip, while resources count only towards allMet.
    bool buildingsMet = true;
    for (const auto& [building, level] : soldier.upgradeBuild) {
        // Going to the building closes the hero screens, so that the player lands on it in the city.
        buildingsMet &= addRequirement(m_pListView,
                                       {.type = UpgradeResourceCell::Kind::Building,
                                        .id = building,
                                        .need = level,
                                        .needTid = kBuildingNeedTextId,
                                        .haveTid = kBuildingHaveTextId},
                                       [] {
                                           ArmyUpgradUI::closeUI();
                                           closeHeroScreens();
                                       });
    }
    if (soldier.upgradeItemID != 0)
        buildingsMet &= addRequirement(
            m_pListView,
            {.type = UpgradeResourceCell::Kind::Item, .id = soldier.upgradeItemID, .need = soldier.upgradeItemNeed});
    // With buildings and item in place but one resource short, allMet is false and buildingsMet
    // true: the ordinary button is off and the now button works.
    bool allMet = buildingsMet;
    std::vector<NumberValue> needs;
    for (const auto& [resource, amount] : soldier.upgradeAttribute) {
        allMet &=
            addRequirement(m_pListView, {.type = UpgradeResourceCell::Kind::Resource, .id = resource, .need = amount});
        needs.push_back({resource, amount});
    }
    m_pListView->forceDoLayout();
    safeEnableButton(m_pBtnup, allMet);

    // The upper limit is applied before the cast to int; without it a larger cost could wrap to a
    // negative number and bring up the button that has no price.
    m_goldCost = static_cast<int>(std::min<int64_t>(GetMainPlayer()->getResourceAndTimeCost(needs), INT32_MAX));
    // One now button for a step whose needs are all held, the other, with its price, for one whose shortfall gold
    // makes up.
    safeVisible(m_pBtnup_now_1, m_goldCost > 0);
    safeVisible(m_pBtnup_now_2, m_goldCost < 1);
    safeEnableButton(m_pBtnup_now_1, buildingsMet);
    safeEnableButton(m_pBtnup_now_2, buildingsMet);
    setText(m_pTextup_now_Gold_1, m_goldTextId, m_goldCost);

    const int skillLevel = nextSkillLevel(soldier);
    safeVisible(m_pTextUpDetail, skillLevel != kNoSkillToCome);
    // The name is that of the soldiers at the level where the skill is learned, so a scratch
    // record is built for that level. Soldiers at level 7 whose next skill comes at 10 show 10 and
    // their name at level 10.
    if (skillLevel != kNoSkillToCome)
        setText(m_pTextUpDetail, m_nextDetailTextId, skillLevel, atLevel(soldier, skillLevel).getNameText());
}

void ArmyUpgradUI::send(bool now)
{
    CMSG_HERO_UPGRADE_ARMY_LEVEL request;
    request.heroId = m_heroId;
    request.now = now;
    sendMessage(request);
    // The buttons come back with the redraw that the hero's update brings.
    for (engine::Button* button : {m_pBtnup_now_1, m_pBtnup_now_2, m_pBtnup})
        safeEnableButton(button, false);
}

void ArmyUpgradUI::onLevelUpButtonClicked()
{
    send(false);
}

void ArmyUpgradUI::onLevelUpNowButtonClicked()
{
    // The price is not part of the request, which holds only the hero and the flag.
    send(true);
}
