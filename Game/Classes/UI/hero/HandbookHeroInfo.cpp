/*
 * Builds a record of one hero with its maximum values from the config tables and shows it on four
 * tabbed pages. bindController runs first: it finds the widgets, saves the text ids of the labels
 * and opens the first page. After that initData or the previous and next buttons call setHeroID,
 * which makes the record through createAtFullPotential, hands it to _setHeroInfo for the pictures
 * and to setTexts for the labels, and drops it again. What stays between two heroes is m_heroId,
 * the widgets and their text ids, so each fill has to overwrite or clear what the last hero left.
 */
#include "UI/hero/HandbookHeroInfo.h"

#include "Engine/actions/Actions.h"
#include "Engine/layout/LayoutPass.h"
#include "Engine/widgets/Button.h"
#include "Engine/widgets/ImageView.h"
#include "Engine/widgets/ListView.h"
#include "Engine/widgets/Text.h"
#include "UI/common/SavedText.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/framework/reader/NumberedName.h"
#include "UI/hero/ActiveHeroCampsite.h"
#include "UI/hero/HeroInfoUI.h"
#include "UI/hero/SoldierValueTexts.h"
#include "UI/hero/cells/HeroCell.h"
#include "base/core/DataStream.h"
#include "config/hero/HeroConfig.h"
#include "config/hero/SoulConfig.h"
#include "config/skill/ArmySkillConfig.h"
#include "config/skill/SkillConfig.h"
#include "config/troop/SoldierConfig.h"
#include "data/hero/ClientHeroInfo.h"
#include "data/hero/HeroDataManager.h"
#include "map/model/CSpineModel.h"
#include "net/messages/hero.h"

namespace {

constexpr int kPlatformModel = 501;
constexpr int kSparksModel = 502;
constexpr int kSelectedTabZ = 4;

/// The value labels, by the key that the filling uses.
constexpr std::pair<const char*, const char*> kValueLabels[] = {
    {"Power", "m_pTextPower"},
    {"Name", "m_pTextStorm"},
    {"Race", "m_pTextInfo_race"},
    {"Level", "m_pTextInfoHeroExpValue"},
    {"Attack", "m_pTextInfo_Atk_num"},
    {"AttackEx", "m_pTextInfo_Atk_num_max"},
    {"AttackSpeed", "m_pTextInfo_Atk_Rat_mun"},
    {"AttackSpeedEx", "m_pTextInfo_Atk_Rat_mun_max"},
    {"Soldier_Place", "m_pTextInfo_Position_num"},
    {"Soldier_Amount", "m_pTextInfo_soldier_amount_num"},
    {"Soldier_AmountEx", "m_pTextInfo_soldier_amount_num_add"},
    {"Soldier_Name", "m_pTextDarf"},
    {"Soldier_Lv", "m_pTextLevel"},
    {"Soldier_LvEx", "m_pTextLevel_add"},
    {"Soldier_SimpleInfo", "m_pTextInfo_soldier_text"},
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
    {"Skill_Dep", "m_pTextSkill_Introduction"},
    {"Name_Score", "m_pTextDetailName"},
    {"Race_Score", "m_pTextDetailrace"},
    {"Content_Score", "m_pTextDetailContent_2"},
    {"Source_Score", "m_pTextDetailSource"},
};

// Labels whose text does not depend on the hero: bindController fills them once and setTexts
// leaves them alone. A label that changes with the hero belongs in kValueLabels, where it gets a
// key.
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
    "m_pTextInfo",
    "m_pText_talent_max",
    "m_pTextInfo_soldier_amount",
    "m_pTextDetailContent_1",
};

} // namespace

// The layout counts its rows from 1, so the caller passes its array index plus one.
void HandbookHeroInfo::SoldierSkillInfo::bind(const Finder& find, int number)
{
    find(icon, numberedName("m_pImgSkill_Talent_%d", number));
    // findSavedText sets the label pointer and returns the text id that belongs to it. The id is
    // kept because setSkillInfo writes the same label again for each hero and needs the id to
    // build the new text.
    levelTextId = findSavedText(find, level, numberedName("m_pText_talent_text_lv_%d", number));
    nameTextId = findSavedText(find, name, numberedName("m_pTextSkill_Talent_name_%d", number));
    descriptionTextId = findSavedText(find, description, numberedName("m_pTextSkill_Talent_Introduction_%d", number));
}

// Only the icon is hidden; the labels stay visible and are emptied. That is why setSkillInfo has
// to show the icon again but can simply write the labels.
void HandbookHeroInfo::SoldierSkillInfo::clear() const
{
    safeVisible(icon, false);
    for (engine::Text* label : {level, name, description})
        setString(label, "");
}

void HandbookHeroInfo::SoldierSkillInfo::setSkillInfo(const IDValue& skill, int)
{
    // Both values are stored before the tables are asked, so they tell which skill was requested
    // even when the row ends up cleared.
    skillId = skill.id;
    skillLevel = skill.value;
    const ArmySkillConfig& skills = *ArmySkillConfig::singleton();
    // The skill's own row gives icon and name, while the row for this level gives the description.
    // Both are needed, so a known skill at a level without a row is cleared as well.
    const ArmySkillCfgInfo* const row = skills.getSkillInfo(skill.id);
    const ArmySkillLvInfo* const levelRow = skills.getSkillLvInfo(skill.id, skill.value);
    // A hero whose soldiers have fewer skills shows nothing of the last hero's in the rows left over.
    if (!row || !levelRow)
        return clear();
    safeVisible(icon, true);
    setImageTexture(icon, row->Icon);
    setText(level, levelTextId, skill.value);
    setText(name, nameTextId, tableText(row->Name));
    setWrappedText(description, descriptionTextId, SSString(levelRow->getInfoText()));
}

void HandbookHeroInfo::SoulUIInfo::bind(const Finder& find, int number)
{
    find(icon, numberedName("m_pImgEf_%d", number));
    find(quality, numberedName("m_pImgquality_%d", number));
    nameTextId = findSavedText(find, name, numberedName("m_pTextSoul_name_%d", number));
    levelTextId = findSavedText(find, level, numberedName("m_pTextEf_Name_lv_%d", number));
    // The attribute labels carry two numbers, the soul's and the attribute's: soul 2 has
    // m_pTextAtt_2_1 and m_pTextAtt_2_2.
    const std::string attribute = numberedName("m_pTextAtt_%d", number);
    attribute1TextId = findSavedText(find, attribute1, attribute + "_1");
    attribute2TextId = findSavedText(find, attribute2, attribute + "_2");
}

// Unlike the name and level, the attribute labels are hidden rather than emptied, so setSoulInfo
// has to make them visible again when it uses them.
void HandbookHeroInfo::SoulUIInfo::clear() const
{
    safeVisible(icon, false);
    safeVisible(quality, false);
    safeVisible(attribute1, false);
    safeVisible(attribute2, false);
    setString(name, "");
    setString(level, "");
}

void HandbookHeroInfo::SoulUIInfo::setSoulInfo(int soulId, int soulLevel)
{
    const SoulConfig& souls = *SoulConfig::singleton();
    const SoulCfgInfo* const row = souls.getSoulConfigInfo(soulId);
    const SoulLvInfo* const levelRow = souls.getSoulLvInfo(soulId, soulLevel);
    if (!row || !levelRow)
        return clear();
    safeVisible(icon, true);
    safeVisible(quality, true);
    setImageTexture(icon, row->Icon);
    setImageTexture(quality, row->qualityImage);
    // Both attribute lines are hidden first and the loop shows those that the soul has. With one
    // entry in TextId only attribute1 comes back, and the second line of the soul shown before
    // does not remain.
    safeVisible(attribute1, false);
    safeVisible(attribute2, false);
    setText(name, nameTextId, tableText(row->NameId));
    setText(level, levelTextId, soulLevel);
    for (size_t i = 0; i < row->TextId.size(); ++i) {
        engine::Text* const label = i == 0 ? attribute1 : attribute2;
        safeVisible(label, true);
        if (i < levelRow->Value.size())
            setText(label, i == 0 ? attribute1TextId : attribute2TextId, tableText(row->TextId[i]),
                    SSString(levelRow->Value[i]));
    }
}

// The order matters: the tab buttons, the pages and m_tabs must be bound before _labelChanged is
// called near the end, and the value labels before the first setHeroID fills them.
void HandbookHeroInfo::bindController(const Finder& find, const BindByName& onClick, const BindByPtr&)
{
    for (int i = 1; i <= kTabCount; ++i)
        fillText(find.get<engine::Button>(numberedName("m_pBtnTable_%d", i)));
    for (const char* caption : kCaptions)
        fillText(find.get<engine::Text>(caption));
    fillText(find.optional<engine::Text>("m_pListViewDetailSource_info"));
    // Each label is stored under its key, and setTexts knows only the keys. Some node names say
    // little about the content, such as m_pTextStorm for the hero's name, so the pairs in
    // kValueLabels are what joins value and label.
    for (const auto& [key, node] : kValueLabels)
        m_texts.bind(find, node, key);

    // The rows follow the order of LabelType, so a tab's index, its page's index and its label are
    // the same number. _labelChanged compares the index with the label and initData selects by
    // index; a row out of order would light one tab and show another's page.
    static constexpr LabelInfo kTabs[] = {
        {"m_pBtnTable_1", nullptr, "m_pLayerPage_1", Summary},
        {"m_pBtnTable_2", nullptr, "m_pLayerPage_2", Soldiers},
        {"m_pBtnTable_3", nullptr, "m_pLayerPage_3", Souls},
        {"m_pBtnTable_4", nullptr, "m_pLayerPage_4", Story},
    };
    for (size_t i = 0; i < std::size(kTabs); ++i) {
        find(m_tabButtons[i], kTabs[i].button);
        find(m_tabPages[i], kTabs[i].page);
        if (m_tabButtons[i])
            m_tabButtons[i]->setPressedActionEnabled(false);
    }
    // The chosen tab shows pressed, above the others.
    m_tabs.bind(
        find, onClick, kTabs, [this](const LabelInfo& tab) { _labelChanged(tab.label); },
        TabBar<LabelInfo>::Look::PressedButton);

    for (int i = 0; i < kSoldierSkillRows; ++i)
        m_soldierSkills[static_cast<size_t>(i)].bind(find, i + 1);
    for (int i = 0; i < kSoulRows; ++i)
        m_souls[static_cast<size_t>(i)].bind(find, i + 1);

    find(m_pImageInfoHero, "m_pImageInfoHero");
    find(m_pImgInfoHero_photo, "m_pImgInfoHero_photo");
    find(m_pImgDetailHead_portrait, "m_pImgDetailHead_portrait");
    find(m_pImgDetailFrame, "m_pImgDetailFrame");
    find(m_pImgInfo_soldier, "m_pImgInfo_soldier");
    find(m_pImgSkill_Img, "m_pImgSkill_Img");
    find(m_pLayerDetailScore, "m_pLayerDetailScore");
    // The names of the full and the half star are read from the layout once and kept, because
    // _setHeroInfo has to pass them on with each new score.
    const StarPictures stars = starPicturesOf(m_pLayerDetailScore, false);
    m_fullStar = stars.full;
    m_halfStar = stars.half;

    // These two models do not depend on the hero, so they are made here and not in _setHeroInfo.
    // Each holder is emptied first, so the new model replaces what the holder had; if no model can
    // be made, the holder stays empty.
    for (const auto& [holderName, modelId] :
         {std::pair{"m_pNodePlatform_1", kPlatformModel}, std::pair{"m_pNodePlatform_2", kSparksModel}}) {
        if (engine::Node* const holder = find.get<engine::Node>(holderName)) {
            holder->removeAllChildren();
            if (CSpineModel* const model = CSpineModel::createModel(modelId, 1))
                holder->addChild(model);
        }
    }

    find(m_pNodeCard, "m_pNodeCard");
    find(m_pPanelMax, "m_pPanelMax");
    find(m_pLayerCard, "m_pLayerCard");
    find(m_pImgCardBox, "m_pImgCardBox");
    find(m_pImgCard_frame, "m_pImgCard_frame");
    find(m_pImgCard_quality, "m_pImgCard_quality");
    safeVisible(m_pPanelMax, false);
    m_cardZoom.measure(m_pLayerCard, m_pPanelMax);

    // Opens the first page whatever visibility the layout file gives the four pages. initData may
    // select another tab afterwards.
    _labelChanged(Summary);
    // The neighbour is looked up at the time of the click from m_heroId, thus from the hero on
    // screen. If setHeroID cannot build the neighbour, m_heroId stays as it was and the next click
    // starts from the same hero.
    onClick("m_pBtnLeft", [this] { setHeroID(HeroDataManager::singleton()->getLastHandbookHeroID(m_heroId)); });
    onClick("m_pBtnRight", [this] { setHeroID(HeroDataManager::singleton()->getNextHandbookHeroID(m_heroId)); });
    onClick("m_pBtnSimple", [] { ActiveHeroCampsite::showUI(true, {.mode = ActiveHeroCampsite::kHandbook}); });
    // The card and the large panel share one handler, so a click on either of them toggles the
    // zoom.
    onClick("m_pLayerCard", [this] { onCardLayerClicked(); });
    onClick("m_pPanelMax", [this] { onCardLayerClicked(); });
}

void HandbookHeroInfo::initData(const Core::DataStream& stream)
{
    ShowData data;
    // The reads advance the stream, so the hero's id has to be taken before the tab.
    data.heroId = stream.Next<int32_t>();
    data.tab = stream.Next<int32_t>();
    initData(data);
}

// A tab outside 0 to 3 is ignored and the page that is open stays open. The lower bound also
// protects the cast: -1 as size_t would be a huge index.
void HandbookHeroInfo::initData(const ShowData& data)
{
    setHeroID(data.heroId);
    if (data.tab >= 0 && data.tab < kTabCount)
        m_tabs.select(static_cast<size_t>(data.tab));
}

// Runs as the callback of m_tabs on a change of tab, and directly from bindController. It finds
// the tab by its label to light it, then shows the one page whose index equals the label and hides
// the other three.
void HandbookHeroInfo::_labelChanged(LabelType label)
{
    m_label = label;
    m_tabs.light(m_tabs.find([label](const LabelInfo& tab) { return tab.label == label; }));
    for (int i = 0; i < kTabCount; ++i) {
        const bool selected = i == label;
        safeVisible(m_tabPages[static_cast<size_t>(i)], selected);
        if (engine::Button* const button = m_tabButtons[static_cast<size_t>(i)])
            button->setLocalZOrder(selected ? kSelectedTabZ : kSelectedTabZ - i);
    }
}

// Fills a HeroInfo, the same kind of record that setServerInfo takes, with the highest values of
// the tables and applies it twice. The first pass works out the bonuses, the second uses them for
// the soldiers' amount and level. The caller owns the result, which is null if the hero cannot be
// created or has no config row.
std::unique_ptr<ClientHeroInfo> HandbookHeroInfo::createAtFullPotential(int heroId)
{
    std::unique_ptr<ClientHeroInfo> hero = ClientHeroInfo::create(heroId);
    const HeroCfgInfo* const row = HeroConfig::singleton()->getHeroCfgInfoByID(heroId);
    if (!hero || !row)
        return nullptr;
    HeroInfo best;
    best.heroID = heroId;
    best.star = static_cast<uint8_t>(row->BornStar);
    best.level = HeroConfig::singleton()->_getMaxLevel(row->LVGrowType);
    best.skillLevel = static_cast<uint8_t>(SkillConfig::singleton()->getSkillMaxLv(row->Skill));
    best.army.soldierID = row->Army;
    const SoldierCfgInfo* const soldiers = SoldierConfig::singleton()->getSoldierCfgInfo(row->Army);
    // Without a row for the hero's soldiers their level falls back to 1.
    const int soldierMaxLevel = soldiers ? soldiers->GrowMax : 1;
    best.army.level = soldierMaxLevel;
    // The skill ids come from the hero as create left it, before any setServerInfo, and only the
    // id is used; the level is the highest that the table has for that id.
    for (int i = 0; i < ArmyInfo::kSkillCount; ++i)
        best.army.skillLevels[static_cast<size_t>(i)] =
            ArmySkillConfig::singleton()->getSkillMaxLv(hero->getSoldierInfo()->getSkillByIndex(i).id);
    // The braces hold the level first and the soul's id second. Slots past the hero's best souls
    // get {1, 0}: with three best souls, slots 0 to 2 are filled and the later ones have id 0,
    // which setTexts takes for no soul.
    for (size_t slot = 0; slot < best.souls.size(); ++slot) {
        if (slot < hero->soulBest.size())
            best.souls[slot] = {static_cast<uint8_t>(hero->soulBest[slot].level),
                                static_cast<uint8_t>(hero->soulBest[slot].soulID)};
        else
            best.souls[slot] = {1, 0};
    }
    // This pass is needed for its results: soldierMaxAmountEx and the soldiers' levelEx are read
    // from the hero right after it and go into the second pass.
    hero->setServerInfo(best, false);
    const ClientSoldierInfo& soldier = *hero->getSoldierInfo();
    best.army.amount = hero->soldierMaxAmountEx;
    // The difference is the bonus on the soldiers' level. With a highest level of 10, and level 10
    // and levelEx 12 after the first pass, the record gets 10 + (12 - 10) = 12.
    best.army.level = soldierMaxLevel + (soldier.levelEx - soldier.level);
    hero->setServerInfo(best, false);
    return hero;
}

// m_heroId changes only after _setHeroInfo has run, because that method compares it with the new
// id to decide whether the figure must be replaced. A hero that cannot be built leaves the page
// and m_heroId untouched.
void HandbookHeroInfo::setHeroID(int heroId)
{
    if (heroId == m_heroId)
        return;
    // The record lives until this method returns, so _setHeroInfo and setTexts may read it but
    // must not keep a pointer to it.
    const std::unique_ptr<ClientHeroInfo> hero = createAtFullPotential(heroId);
    if (!hero)
        return;
    _setHeroInfo(hero.get());
    m_heroId = heroId;
}

void HandbookHeroInfo::_setHeroInfo(const ClientHeroInfo* hero)
{
    if (!hero)
        return;
    setImageTexture(m_pImageInfoHero, hero->iconSmall);
    setImageTexture(m_pImgDetailHead_portrait, hero->iconSmall);
    setImageTexture(m_pImgInfoHero_photo, hero->qualityImage);
    setImageTexture(m_pImgDetailFrame, hero->qualityImage);
    // A hero has either a figure in m_pNodeCard or a flat picture in m_pImgCard_frame. Each branch
    // shows one and hides the other, since the hero before may have used the other kind.
    if (hero->hasModel) {
        safeVisible(m_pImgCard_frame, false);
        safeVisible(m_pNodeCard, true);
        // The figure is rebuilt only for a different hero. The old one is removed before the new
        // model is made, so a model that cannot be created leaves an empty card and not the
        // previous hero.
        if (hero->heroID != m_heroId && m_pNodeCard) {
            m_pNodeCard->removeAllChildren();
            if (CSpineModel* const model = CSpineModel::createModel(hero->modelID, 1))
                m_pNodeCard->addChild(model);
        }
    } else {
        setImageTexture(m_pImgCard_frame, hero->iconBody);
        safeVisible(m_pImgCard_frame, true);
        // The last hero's figure must not stand over this one's picture.
        safeVisible(m_pNodeCard, false);
    }
    setImageTexture(m_pImgCardBox, hero->qualityImageBig);
    setImageTexture(m_pImgCard_quality, hero->qualityGem);
    setImageTexture(m_pImgInfo_soldier, hero->getSoldierInfo()->iconBody);
    setImageTexture(m_pImgSkill_Img, hero->skillIcon);
    setTexts(*hero);
    HeroInfoUI::setHeroStarShow(m_pLayerDetailScore, m_fullStar, m_halfStar, hero->score);
    // The texts have changed their lengths: the pages take their new heights and the lists place them again.
    engine::layOut(getRootNode());
    // The cast gives null for a page that was not found or is no list view, and such a page is
    // passed over.
    for (engine::Node* page : m_tabPages)
        if (auto* const list = dynamic_cast<engine::ListView*>(page))
            list->forceDoLayout();
}

// Writes the labels through their keys. Where the method needs the label itself, for the name or
// for wrapped text, it asks for the entry and skips it if there is none.
void HandbookHeroInfo::setTexts(const ClientHeroInfo& hero)
{
    if (const UITextStruct* const name = m_texts.get("Name"); name && name->label)
        hero.setNameLabel(name->label, name->textId.AsStdString());
    m_texts.set("Power", hero.power);
    m_texts.set("Race", hero.getRaceText());
    m_texts.set("Level", hero.level);
    // The text is given the same amount twice, as current and as highest number, because the hero
    // is shown with its full army.
    m_texts.set("Soldier_Amount", hero.soldierMaxAmount, hero.soldierMaxAmount);
    // setBonus takes the value with bonuses first and the plain value second; the other setBonus
    // calls below keep this order.
    m_texts.setBonus("Soldier_AmountEx", hero.soldierMaxAmountEx, hero.soldierMaxAmount);
    const ClientSoldierInfo& soldier = *hero.getSoldierInfo();
    m_texts.set("Soldier_Place", soldier.getArmyPlaceText());
    m_texts.set("Attack", hero.attack);
    m_texts.setBonus("AttackEx", hero.attackEx, hero.attack);
    m_texts.set("AttackSpeed", hero.attackSpeed);
    m_texts.setBonus("AttackSpeedEx", hero.attackSpeedEx, hero.attackSpeed);

    // The helper gets the same keyed labels, so it can reach the soldiers' values only by key.
    // Renaming a Soldier_ key in kValueLabels therefore means checking the helper too.
    showSoldierValues(m_texts, soldier);
    if (const UITextStruct* const info = m_texts.get("Soldier_SimpleInfo"))
        setWrappedText(info->label, info->textId, soldier.getArmyInfoText());

    m_texts.set("Skill_Name", hero.getSkillNameText());
    m_texts.set("Skill_Lv", hero.skillLevel);
    if (const UITextStruct* const skill = m_texts.get("Skill_Dep"))
        setWrappedText(skill->label, skill->textId, hero.getSkillInfoText());

    for (int i = 0; i < kSoldierSkillRows; ++i)
        m_soldierSkills[static_cast<size_t>(i)].setSkillInfo(soldier.getSkillByIndex(i));
    for (size_t i = 0; i < m_souls.size(); ++i) {
        // Both numbers must be set, and the index is checked first because the hero may have fewer
        // slots than the page has rows. A slot with level 1 and soul id 0 counts as empty and its
        // row is cleared.
        const bool hasSoul = i < hero.soulSlots.size() && hero.soulSlots[i].level != 0 && hero.soulSlots[i].soulID != 0;
        if (hasSoul)
            m_souls[i].setSoulInfo(hero.soulSlots[i].soulID, hero.soulSlots[i].level);
        else
            m_souls[i].clear();
    }

    if (const UITextStruct* const name = m_texts.get("Name_Score"); name && name->label)
        hero.setNameLabel(name->label, name->textId.AsStdString());
    m_texts.set("Race_Score", hero.getRaceText());
    for (const char* key : {"Content_Score", "Source_Score"}) {
        if (const UITextStruct* const entry = m_texts.get(key))
            setWrappedText(entry->label, entry->textId,
                           std::string_view(key) == "Content_Score" ? hero.getInfoText() : hero.getSourceText());
    }
}

void HandbookHeroInfo::onCardLayerClicked()
{
    m_cardZoom.toggle();
}
