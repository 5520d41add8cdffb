/*
 * Drives the dialog that raises one soldier skill of a hero by a level, either for resources or at
 * once for gold. Opening it registers for hero and player news, stores the ids and draws the step
 * at the opener's level; later news draws it again at the level the hero's data then holds. A draw
 * also refreshes the price and the star and building results, which the click handlers read
 * instead of working them out anew. Requests go out through one method, and the effect waits until
 * hero news shows a higher level than at sending.
 */
#include "UI/hero/growth/ArmySkillUpgradUI.h"

#include "Engine/layout/LayoutPass.h"
#include "Engine/widgets/Button.h"
#include "Engine/widgets/ImageView.h"
#include "Engine/widgets/ListView.h"
#include "Engine/widgets/Text.h"
#include "UI/common/SavedText.h"
#include "UI/framework/PriceColour.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/framework/effects/IEffect.h"
#include "UI/framework/messagebox/GoldSpend.h"
#include "UI/framework/tips/CSystemTip.h"
#include "UI/hero/growth/RequirementRows.h"
#include "app/audio/AudioManager.h"
#include "base/core/DataStream.h"
#include "config/settings/CClientGlobalConfig.h"
#include "config/skill/ArmySkillConfig.h"
#include "data/city/CBuildingDataManager.h"
#include "data/hero/HeroDataManager.h"
#include "data/player/CUserManager.h"
#include "data/player/PlayerUser.h"
#include "net/MessageSubject.h"
#include "net/messages/hero.h"

#include <algorithm>
#include <string>

namespace {

constexpr int kSkillUpEffect = 1094;
constexpr uint16_t kSkillUpSound = 82;
constexpr const char* kAttributesLabel = "m_pTextSkillAttributes";
constexpr const char* kFreeTextId = "ui_gold_free";
/// The tip for a now button pressed while the hero has fewer stars than the step needs.
constexpr const char* kStarsShortTextId = "army_skill_text_stars";

} // namespace

void ArmySkillUpgradUI::bindController(const Finder& find, const BindByName& onClick, const BindByPtr&)
{
    for (const char* caption :
         {"m_pTextUp", "m_pTextType", "m_pTextDemand", "m_pTextHave", "m_pTextup_now_1", "m_pTextOk"})
        fillText(find.get<engine::Node>(caption));
    onClick("m_pBtnUp", [this] { onLevelUpButtonClicked(); });
    onClick("m_pBtnup_now_1", [this] { onLevelUpNowButtonClicked(); });
    onClick("m_pBtnOk", [this] { close(); });
    find(m_pTextType, "m_pTextType");
    find(m_pTextHave, "m_pTextHave");
    find(m_pTextDemand, "m_pTextDemand");
    find(m_pBtnUp, "m_pBtnUp");
    find(m_pBtnup_now_1, "m_pBtnup_now_1");
    find(m_pBtnOk, "m_pBtnOk");
    find(m_pListView, "m_pListView");
    find(m_pImgSkill, "m_pImgSkill");
    _bindRichText(find, kAttributesLabel);
    m_titleTextId = findSavedText(find, m_pTextSkillTitle, "m_pTextSkillTitle");
    m_goldTextId = findSavedText(find, m_pTextup_now_Gold_1, "m_pTextup_now_Gold_1");
    m_oldLevelTextId = findSavedText(find, m_pTextOldlv, "m_pTextOldlv");
    m_newLevelTextId = findSavedText(find, m_pTextNewlv, "m_pTextNewlv");
}

void ArmySkillUpgradUI::_bindRichText(const Finder& find, const std::string& name)
{
    if (auto rich = bindGrowthRichText(find, name, RichTextFit::Wrapped))
        m_richTexts[name] = *rich;
}

void ArmySkillUpgradUI::initData(const Core::DataStream& stream)
{
    ShowData data;
    data.heroId = stream.Next<int32_t>();
    data.skillId = stream.Next<int32_t>();
    data.level = stream.Next<int32_t>();
    initData(data);
}

void ArmySkillUpgradUI::initData(const ShowData& data)
{
    HeroDataManager::singleton()->registerHeroDataChangedCallback(
        this, [this](const HeroDataManager::HeroIds& heroIds) { onHeroDataChanged(heroIds); });
    // A second initData on an open dialog must not register the listener twice.
    if (!CUserManager::singleton()->hasListener(this))
        CUserManager::singleton()->RegListener(this);
    // Both ids must be set before the draw, which reads m_heroId for the star row and the building
    // check.
    m_heroId = data.heroId;
    m_skillId = data.skillId;
    _setSkillInfo(data.skillId, data.level);
}

void ArmySkillUpgradUI::onClose()
{
    // The hero callback captures this, so it must be gone before the dialog is; the listener is
    // likewise a bare pointer to the dialog.
    HeroDataManager::singleton()->unregisterHeroDataChangedCallback(this);
    CUserManager::singleton()->UnRegListener(this);
}

int ArmySkillUpgradUI::shownSkillLevel() const
{
    const ClientHeroInfo* const hero = HeroDataManager::singleton()->getHeroInfoByID(m_heroId);
    return hero ? hero->getSoldierInfo()->getSkillLevel(m_skillId) : 0;
}

void ArmySkillUpgradUI::_setSkillInfo(int skillId, int level)
{
    const ArmySkillConfig& table = *ArmySkillConfig::singleton();
    const ArmySkillCfgInfo* const skill = table.getSkillInfo(skillId);
    // Table rows are dereferenced below without a check, so a level outside 1 to the skill's
    // maximum must stop here. The dialog then keeps what it last showed.
    if (level < 1 || !skill || level > table.getSkillMaxLv(skillId))
        return;
    const bool atTop = table.skillIsMaxLevel(skillId, level);
    const ArmySkillLvInfo& current = *table.getSkillLvInfo(skillId, level);
    // At the top the row for level + 1 is not read and the current row stands in. With a maximum
    // of 5, level 4 shows 4 and 5, while level 5 uses row 5 twice and the new level is hidden
    // below.
    const ArmySkillLvInfo& next = atTop ? current : *table.getSkillLvInfo(skillId, level + 1);

    setPicture(m_pImgSkill, skill->Icon);
    if (m_pTextSkillTitle)
        TextConfigManager::singleton()->putSecondTidStringIntoFirstTid(m_titleTextId.AsStdString(), skill->Name,
                                                                       m_pTextSkillTitle);
    if (const auto rich = m_richTexts.find(kAttributesLabel); rich != m_richTexts.end())
        rich->second.show(rich->second.steadyId, atTop ? current.getInfoText() : current.getUpInfoText());
    setText(m_pTextOldlv, m_oldLevelTextId, current.LV);
    setText(m_pTextNewlv, m_newLevelTextId, next.LV);
    if (m_pTextOldlv)
        engine::layOut(m_pTextOldlv);
    for (engine::Node* part : {m_pTextHave, m_pTextType, m_pTextDemand, static_cast<engine::Node*>(m_pTextNewlv)})
        safeVisible(part, !atTop);

    // Without a list the rest of the draw is skipped, the price and the button states included.
    if (!m_pListView)
        return;
    m_pListView->removeAllItems();
    // allMet gathers only stars and resources. The building is left to the click, where a tip can
    // name it.
    bool allMet = !atTop;
    m_starsNeeded = current.UpStarNeed;
    m_starsMet = true;
    if (current.UpStarNeed > 0) {
        m_starsMet = addRequirement(
            m_pListView, {.type = UpgradeResourceCell::Kind::Hero, .id = m_heroId, .need = current.UpStarNeed});
        allMet &= m_starsMet;
    }
    std::vector<NumberValue> needs;
    for (const auto& [resource, amount] : current.UpNeedResource) {
        // The call stands to the right of &=, so a row is added even after an earlier need has
        // failed; && would stop at the first failure and leave the list short.
        allMet &=
            addRequirement(m_pListView, {.type = UpgradeResourceCell::Kind::Resource, .id = resource, .need = amount});
        needs.push_back({resource, amount});
    }
    m_pListView->forceDoLayout();
    safeEnableButton(m_pBtnUp, allMet);
    // The cost is limited to INT32_MAX before the cast, since a larger sum could wrap to a
    // negative price, which would read as free below.
    m_goldCost = static_cast<int>(std::min<int64_t>(GetMainPlayer()->getResourceAndTimeCost(needs), INT32_MAX));
    safeVisible(m_pBtnup_now_1, !atTop);
    // This undoes the disabling in send. The button stays on even when stars are short, because
    // its handler then tells the player why.
    safeEnableButton(m_pBtnup_now_1, true);

    if (m_pTextup_now_Gold_1) {
        if (m_goldCost < 1) {
            clearPriceColour(m_pTextup_now_Gold_1);
            TextConfigManager::singleton()->putSecondTidStringIntoFirstTid(m_goldTextId.AsStdString(), kFreeTextId,
                                                                           m_pTextup_now_Gold_1);
        } else {
            showStyledPrice(m_pTextup_now_Gold_1, AttributeNumber::Gold, m_goldCost, m_goldTextId,
                            SSString(std::to_string(m_goldCost)));
        }
    }
    safeVisible(m_pBtnUp, !atTop);
    safeVisible(m_pBtnOk, atTop);

    // Without the hero the building fields keep their last values. Before they are first filled
    // m_buildingMet is false, so a click sends nothing.
    if (const ClientHeroInfo* const hero = HeroDataManager::singleton()->getHeroInfoByID(m_heroId)) {
        m_buildingType = static_cast<int>(hero->getSoldierInfo()->buildType);
        m_requiredBuildingLevel = current.UpNeedLV;
        m_buildingMet = m_requiredBuildingLevel <=
                        CBuildingDataManager::singleton()->getHighestLvl(static_cast<BuildingType>(m_buildingType));
    }
}

bool ArmySkillUpgradUI::_checkBuildInfo() const
{
    if (m_buildingMet)
        return true;
    CSystemTip::showTid("hero_talent_text_1", buildingTypeName(static_cast<BuildingType>(m_buildingType)),
                        m_requiredBuildingLevel);
    return false;
}

bool ArmySkillUpgradUI::_checkStars() const
{
    if (m_starsMet)
        return true;
    // Gold buys the resources, not a star: the server turns the step down without a word, so the player is told here.
    CSystemTip::showTid(kStarsShortTextId, m_starsNeeded);
    return false;
}

void ArmySkillUpgradUI::send(bool now)
{
    CMSG_HERO_UPGRADE_ARMY_SKILL request;
    request.heroId = m_heroId;
    request.skillId = m_skillId;
    request.now = now;
    sendMessage(request);
    // The level is noted so that onHeroDataChanged can tell the rise asked for from other news:
    // sent at level 3, an update that still says 3 leaves m_sent set, and one that says 4 plays
    // the effect.
    m_sent = true;
    m_levelWhenSent = shownSkillLevel();
    // Both buttons go off to hold back a second request until a redraw sets them again.
    safeEnableButton(m_pBtnup_now_1, false);
    safeEnableButton(m_pBtnUp, false);
}

void ArmySkillUpgradUI::onLevelUpButtonClicked()
{
    // Stars need no check here, as the draw enables this button only when stars and resources are
    // all met.
    if (_checkBuildInfo())
        send(false);
}

const GoldAsk kLevelUpNow{"soldier skill: level up now", {}, GoldShortBox{}};

void ArmySkillUpgradUI::onLevelUpNowButtonClicked()
{
    if (!_checkBuildInfo() || !_checkStars())
        return;
    // Free, it levels at once. A player short of the price is told so and offered gold; one who has the gold by the
    // time of the OK is sent back to the city, where the price can be paid.
    const GoldSpend spend{.gold = m_goldCost, .shortOk = [] {
                              ArmySkillUpgradUI::closeUI();
                              closeHeroScreens();
                          }};
    // The request is handed over as a callback, so it is askToSpendGold that decides if and when
    // it is sent.
    askToSpendGold(kLevelUpNow, spend, guarded([this] { send(true); }));
}

void ArmySkillUpgradUI::redraw()
{
    if (HeroDataManager::singleton()->getHeroInfoByID(m_heroId))
        _setSkillInfo(m_skillId, shownSkillLevel());
}

void ArmySkillUpgradUI::onMainPlayerAttrChange(AttributeNumber attribute)
{
    IBaseDialog::onMainPlayerAttrChange(attribute);
    redraw();
}

void ArmySkillUpgradUI::onHeroDataChanged(const std::vector<int>& heroIds)
{
    if (std::ranges::find(heroIds, m_heroId) == heroIds.end())
        return;
    // The redraw comes first so that the new level is already on the screen when the effect plays,
    // and it runs for this hero's news whether or not a request is out.
    redraw();
    // Only a rise of the skill that was asked for is marked; other news of the hero, or none at all, is not.
    if (!m_sent || shownSkillLevel() <= m_levelWhenSent || !m_pImgSkill)
        return;
    m_pImgSkill->removeAllChildren();
    if (IEffect* const effect = IEffect::createFromID(kSkillUpEffect, m_pImgSkill)) {
        const engine::Size size = m_pImgSkill->getContentSize();
        effect->setPosition(size.width / 2, size.height / 2);
    }
    m_sent = false;
    AudioManager::singleton()->PlayEffect(kSkillUpSound);
}
