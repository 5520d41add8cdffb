/*
 * Draws a hero record into the dialog's widgets. bindTexts ties each value label to a key once,
 * and the show methods later fill the labels by those keys. _setHeroInfo is the full pass: it runs
 * the show methods in turn, leaves the summary page if that was waiting, and lays the pages out
 * last, when the texts have their final lengths. _setHeroNormalInfo is the reduced pass for the
 * time before another player's record arrives. Both depend on m_viewMode being set already, as it
 * decides which buttons show.
 */
#include "Engine/layout/LayoutPass.h"
#include "Engine/widgets/Button.h"
#include "Engine/widgets/ImageView.h"
#include "Engine/widgets/ListView.h"
#include "Engine/widgets/LoadingBar.h"
#include "Engine/widgets/Text.h"
#include "UI/common/SavedText.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/hero/HeroInfoUI.h"
#include "UI/hero/SoldierValueTexts.h"
#include "data/hero/ClientHeroInfo.h"
#include "data/hero/HeroDataManager.h"
#include "map/model/CSpineModel.h"

// The main page of the hero detail: the hero's and its soldiers' values, each shown through a label whose layout
// text is the text id to fill, and the growth buttons.

namespace {

/// The value labels, by the key that the filling uses.
constexpr std::pair<const char*, const char*> kValueLabels[] = {
    {"Power", "m_pTextPower"},
    {"Name", "m_pTextInfo"},
    {"Race", "m_pTextInfo_race"},
    {"Level", "m_pTextInfo_Hero_lv"},
    {"Exp", "m_pTextInfoHeroExpValue"},
    {"Attack", "m_pTextInfo_Atk_num"},
    {"AttackEx", "m_pTextInfo_Atk_num_Add"},
    {"AttackSpeed", "m_pTextInfo_Atk_Rat_mun"},
    {"AttackSpeedEx", "m_pTextInfo_Atk_Rat_mun_Add"},
    {"Soldier_Amount", "m_pTextInfo_soldier_num"},
    {"Soldier_AmountEx", "m_pTextInfo_soldier_num_add"},
    {"Soldier_Place", "m_pTextInfo_Position_num"},
    {"Soldier_Name", "m_pTextInfo_soldier_name"},
    {"Soldier_Lv", "m_pTextInfo_soldier_lv"},
    {"Soldier_LvEx", "m_pTextInfo_soldier_addlv"},
    {"Soldier_Hp", "m_pTextInfo_soldier_hp_num_1"},
    {"Soldier_HpEx", "m_pTextInfo_soldier_hp_num_2"},
    {"Soldier_Attack", "m_pTextInfo_soldier_atk_num_1"},
    {"Soldier_AttackEx", "m_pTextInfo_soldier_atk_num_2"},
    {"Soldier_Def", "m_pTextInfo_soldier_def_num_1"},
    {"Soldier_DefEx", "m_pTextInfo_soldier_def_num_2"},
    {"Soldier_AttackSpeed", "m_pTextInfo_soldier_art_atk_num_1"},
    {"Soldier_AttackSpeedEx", "m_pTextInfo_soldier_art_atk_num_2"},
    {"Soldier_MoveSpeed", "m_pTextInfo_soldier_speed_num_1"},
    {"Soldier_MoveSpeedEx", "m_pTextInfo_soldier_speed_num_2"},
    {"Soldier_Load", "m_pTextInfo_soldier_capacity_num_1"},
    {"Soldier_LoadEx", "m_pTextInfo_soldier_capacity_num_2"},
    {"Soldier_Power", "m_pTextInfo_soldier_might_num_1"},
    {"Soldier_PowerEx", "m_pTextInfo_soldier_might_num_2"},
    {"Soldier_ArmyType", "m_pTextInfo_soldier_type_num_1"},
    {"Skill_Name", "m_pTextSKill_Name"},
    {"Skill_Lv", "m_pTextKill_lv"},
    {"Skill_Exp", "m_pTextSkill_Exp_num"},
    {"Skill_Dep", "m_pTextSkill_Introduction"},
};

/// Labels whose layout text is a caption, shown once.
constexpr const char* kCaptions[] = {
    "m_pTextInfo_Atk",
    "m_pTextInfo_Atk_Rat",
    "m_pTextInfo_Position",
    "m_pTextInfo_soldier_hp",
    "m_pTextInfo_soldier_atk",
    "m_pTextInfo_soldier_def",
    "m_pTextInfo_soldier_art_atk",
    "m_pTextInfo_soldier_speed",
    "m_pTextInfo_soldier_capacity",
    "m_pTextInfo_soldier_might",
    "m_pTextInfo_soldier_type",
    "m_pText_talent_text",
};

// Stands in for the experience figures of the hero and of his skill once either is at its highest
// level.
constexpr const char* kMaxLevelTid = "heroskills_text2";

} // namespace

std::pair<SSString, SSString> HeroInfoUI::propertyPair(const engine::Node* node)
{
    if (!node)
        return {};
    std::vector<std::string> parts;
    SSString::splitTo(node->getCustomProperty(), parts, ';');
    // Both parts or none: "a" gives two empty strings, while "a;b;c" gives "a" and "b" and drops
    // the rest.
    if (parts.size() < 2)
        return {};
    return {SSString(parts[0]), SSString(parts[1])};
}

void HeroInfoUI::_setTextInfoAndResize(engine::Text* text, const SSString& textId, const SSString& value)
{
    setWrappedText(text, textId, value);
}

// Captions are filled here and then forgotten; value labels are kept under their key. A new value
// needs a row in kValueLabels and a fill with exactly the same key.
void HeroInfoUI::bindTexts(const Finder& find)
{
    for (const char* caption : kCaptions)
        fillText(find.get<engine::Text>(caption));
    for (const auto& [key, node] : kValueLabels)
        m_texts.bind(find, node, key, true);
}

// May be called again and again on the open dialog, so each step replaces what the last record
// left.
void HeroInfoUI::_setHeroInfo(const ClientHeroInfo* hero)
{
    if (!hero)
        return;
    showGrowthButtons(*hero);
    showPictures(*hero);
    showHeroTexts(*hero);
    showSoldierTexts(*hero);
    showSkillTexts(*hero);
    showSoldierSkills(*hero);
    showSouls(*hero);
    showEquipSlots(*hero);
    setHeroStarShow(m_pLayerDetailScore, m_starFullImage, m_starHalfImage, hero->score);
    // The awaited record has come, so the summary gives way to the fifth page. drawTabs is called
    // directly because _labelChanged is refused while the label is Summary. On any other page the
    // player stays where he is.
    if (m_viewMode == kOtherPlayersHero && m_currentLabel == LabelType::Summary)
        drawTabs(LabelType::FifthPage);
    // The texts have changed their lengths: the pages take their new heights and the lists place them again.
    engine::layOut(getRootNode());
    // Not each page need be a list or even exist: the cast gives null for a missing page or
    // another kind of node, and the page is passed over.
    for (const LabelInfo& label : m_labels)
        if (auto* const list = dynamic_cast<engine::ListView*>(label.page))
            list->forceDoLayout();
}

// Another player's hero hides all six nodes. For an own hero exactly one of each pair shows, the
// button below the highest level and the max mark at it.
void HeroInfoUI::showGrowthButtons(const ClientHeroInfo& hero)
{
    const bool own = m_viewMode == kOwnHero;
    safeVisible(m_pButtonAddExp, own && !hero.isMaxLevel());
    safeVisible(m_pImagInfoAddExp_max, own && hero.isMaxLevel());
    safeVisible(m_pBtnKill_Add, own && !hero.isSkillMaxLevel());
    safeVisible(m_pImgKill_Add_max, own && hero.isSkillMaxLevel());
    safeVisible(m_pBtnInfo_soldierAdd, own);
    safeVisible(m_pBtnSimple, own);
}

void HeroInfoUI::showPictures(const ClientHeroInfo& hero)
{
    setImageTexture(m_pImageInfoHero, hero.iconSmall);
    setImageTexture(m_pImgInfoHero_photo, hero.qualityImage);
    safeVisible(m_pImgCard_frame, !hero.hasModel);
    safeVisible(m_pNodeCard, hero.hasModel);
    // The node is emptied first, since a model is added at each redraw and they would pile up. If
    // the model cannot be created, the node stays empty; the flat picture is loaded for heroes
    // without a model.
    if (hero.hasModel && m_pNodeCard) {
        m_pNodeCard->removeAllChildren();
        if (CSpineModel* const model = CSpineModel::createModel(hero.modelID, 1))
            m_pNodeCard->addChild(model);
    } else if (!hero.hasModel) {
        setImageTexture(m_pImgCard_frame, hero.iconBody);
    }
    setImageTexture(m_pImgCardBox, hero.qualityImageBig);
    setImageTexture(m_pImgCard_quality, hero.qualityGem);
}

void HeroInfoUI::showHeroTexts(const ClientHeroInfo& hero)
{
    // The record writes its name into the label itself, so the label pointer is used directly here
    // and has to be checked along with the entry.
    if (const UITextStruct* const name = m_texts.get("Name"); name && name->label)
        hero.setNameLabel(name->label, name->textId.AsStdString());
    m_texts.set("Power", hero.power);
    m_texts.set("Race", hero.getRaceText());
    m_texts.set("Level", hero.level);
    // getExpPercent is a fraction and the bar runs to 100: 0.25 fills a quarter. At the highest
    // level the bar is set full without asking for the fraction.
    setProgress(m_pLoadingInfoBarExp, hero.isMaxLevel() ? 100.0 : hero.getExpPercent() * 100.0);
    if (hero.isMaxLevel()) {
        // Puts another text id on the label but leaves the layout's id in the entry, so a later
        // hero below the highest level can have his figures shown through it again.
        if (const UITextStruct* const entry = m_texts.get("Exp"))
            setText(entry->label, kMaxLevelTid);
    } else {
        m_texts.set("Exp", hero.exp, hero.levelUpExp);
    }
    m_texts.set("Soldier_Amount", hero.soldierAmount, hero.soldierMaxAmount);
    m_texts.setBonus("Soldier_AmountEx", hero.soldierMaxAmountEx, hero.soldierMaxAmount);
    m_texts.set("Soldier_Place", hero.getSoldierInfo()->getArmyPlaceText());
    m_texts.set("Attack", hero.attack);
    m_texts.setBonus("AttackEx", hero.attackEx, hero.attack);
    m_texts.set("AttackSpeed", hero.attackSpeed);
    m_texts.setBonus("AttackSpeedEx", hero.attackSpeedEx, hero.attackSpeed);
    setProgress(m_pLoadingInfo_soldierExp, hero.getArmyPercent() * 100.0);
}

// Expects the record to carry its soldier info, which is dereferenced at once, as it is in
// showHeroTexts.
void HeroInfoUI::showSoldierTexts(const ClientHeroInfo& hero)
{
    const ClientSoldierInfo& soldier = *hero.getSoldierInfo();
    setImageTexture(m_pImgInfo_soldier, soldier.iconBody);
    showSoldierValues(m_texts, soldier);
}

void HeroInfoUI::showSkillTexts(const ClientHeroInfo& hero)
{
    setImageTexture(m_pImgSkill_Img, hero.skillIcon);
    m_texts.set("Skill_Name", hero.getSkillNameText());
    m_texts.set("Skill_Lv", hero.skillLevel);
    // The description wraps and changes the label's height, one reason why _setHeroInfo has to lay
    // out the pages after the fills.
    if (const UITextStruct* const entry = m_texts.get("Skill_Dep"))
        _setTextInfoAndResize(entry->label, entry->textId, hero.getSkillInfoText());
    setProgress(m_pLoadingBarSkill, hero.isSkillMaxLevel() ? 100.0 : hero.getSkillPercent() * 100.0);
    if (hero.isSkillMaxLevel()) {
        if (const UITextStruct* const entry = m_texts.get("Skill_Exp"))
            setText(entry->label, kMaxLevelTid);
    } else {
        m_texts.set("Skill_Exp", hero.skillExp, hero.skillLvUpExp);
    }
}

// Pictures, name, race and soldier place come from the player's own record of the same hero.
// Without such a record nothing changes, not even the page.
void HeroInfoUI::_setHeroNormalInfo(int heroId)
{
    const ClientHeroInfo* const hero = HeroDataManager::singleton()->getHeroInfoByID(heroId);
    if (!hero)
        return;
    showGrowthButtons(*hero);
    // Both view modes are handled: for another player's hero the strengthen buttons and the
    // m_equipWorn nodes are hidden, for an own one they are shown.
    for (size_t k = 0; k < kEquipSlots; ++k) {
        safeVisible(m_equipStrengthen[k], m_viewMode == kOwnHero);
        safeVisible(m_equipWorn[k], m_viewMode == kOwnHero);
    }
    showPictures(*hero);
    if (const UITextStruct* const name = m_texts.get("Name"); name && name->label)
        hero->setNameLabel(name->label, name->textId.AsStdString());
    m_texts.set("Race", hero->getRaceText());
    m_texts.set("Soldier_Place", hero->getSoldierInfo()->getArmyPlaceText());
    // Until the other player's record comes, its numbers are not known: the labels show their captions only.
    for (const char* key : {"Power", "Level", "Exp", "Attack", "AttackSpeed"})
        m_texts.set(key, SSString());
    // The bonuses are cleared as well, or those of the hero shown before would stand beside the
    // emptied values.
    m_texts.clear("AttackEx");
    m_texts.clear("AttackSpeedEx");
    // From here the tab bar refuses taps until _setHeroInfo draws a record. Stepping on to another
    // hero who is also still loading finds the summary up and keeps it.
    if (m_currentLabel != LabelType::Summary)
        drawTabs(LabelType::Summary);
    engine::layOut(getRootNode());
}
