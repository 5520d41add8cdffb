/*
 * Runs the dialog that turns picked items into experience for one hero's skill. Opening it
 * registers the listeners, fills the grid and draws the hero's record through setHeroID. A pick
 * from a cell enters at onAddItemClicked, is checked and trimmed, lands in m_selection, and makes
 * _showChanged recompute m_preview and move the bars. Confirming only sends the selection; the new
 * level is drawn when onHeroDataChanged finds that the record differs from m_shown.
 */
#include "UI/hero/growth/HeroSkillUpgread.h"

#include "Engine/widgets/Button.h"
#include "Engine/widgets/ImageView.h"
#include "Engine/widgets/LoadingBar.h"
#include "Engine/widgets/Text.h"
#include "UI/common/SavedText.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/framework/effects/IEffect.h"
#include "UI/framework/tips/CSystemTip.h"
#include "app/audio/AudioManager.h"
#include "base/core/DataStream.h"
#include "config/settings/CGlobalConfig.h"
#include "config/skill/SkillConfig.h"
#include "data/hero/HeroDataManager.h"
#include "data/item/ItemManager.h"
#include "net/MessageSubject.h"
#include "net/messages/hero.h"

#include <algorithm>
#include <tuple>

namespace {

constexpr int kLevelUpEffect = 1093;
constexpr uint16_t kPickSound = 79;
constexpr uint16_t kExperienceSound = 80;
constexpr uint16_t kLevelUpSound = 81;
constexpr const char* kAttributesLabel = "m_pTextSkillAttributes";

/// Skill items first; among items of one type the better quality first. Other types keep apart by type, so that the
/// order is total.
bool listedBefore(const ClientItem* left, const ClientItem* right)
{
    // False sorts before true, so the first element puts skill items ahead. Quality is negated to
    // turn the ascending sort around: quality 5 becomes -5 and comes before quality 3 as -3.
    const auto key = [](const ClientItem* item) {
        return std::tuple(item->info->Type != ItemType::SkillExperience, item->info->Type, -item->info->Quality);
    };
    return key(left) < key(right);
}

} // namespace

void HeroSkillUpgread::bindController(const Finder& find, const BindByName& onClick, const BindByPtr&)
{
    if (auto rich = bindGrowthRichText(find, kAttributesLabel, RichTextFit::Wrapped))
        m_richTexts[kAttributesLabel] = *rich;
    for (const char* caption : {"m_pTextItemDetail", "m_pTextNone"})
        fillText(find.get<engine::Node>(caption));
    find(m_pImgSkill, "m_pImgSkill");
    find(m_pLoadingBar, "m_pLoadingBar");
    find(m_pLoadingBar_1, "m_pLoadingBar_1");
    find(m_pBtnOk, "m_pBtnOk");
    fillText(m_pBtnOk);
    find(m_emptyHint, "m_pTextNone");
    find(m_pNodeEffect, "m_pNodeEffect");
    m_expNumTextId = findSavedText(find, m_pTextExpNum, "m_pTextExpNum");
    m_titleTextId = findSavedText(find, m_pTextSkillTitle, "m_pTextSkillTitle");
    m_levelTextId = findSavedText(find, m_pTextSkill_lv_1, "m_pTextSkill_lv_1");
    m_nextLevelTextId = findSavedText(find, m_pTextSkill_lv_2, "m_pTextSkill_lv_2");
    onClick("m_pBtnOk", [this] { onSureButtonClicked(); });
    m_grid.create(find.get<engine::Node>("m_pListView"), this);
}

void HeroSkillUpgread::initData(const Core::DataStream& stream)
{
    initData(ShowData{.heroId = stream.Next<int32_t>()});
}

void HeroSkillUpgread::initData(const ShowData& data)
{
    listenToChanges();
    // The id has to be set before buildGrid, because _initializeItemList reads the hero's piece id
    // to decide which item goes first.
    m_heroId = data.heroId;
    buildGrid();
    // Comes after buildGrid, since it shows or hides the empty hint by the ids in the grid.
    setHeroID(data.heroId);
}

// Looked up anew on each call, and null when the manager has no record for m_heroId, so callers
// test the result before use.
const ClientHeroInfo* HeroSkillUpgread::hero() const
{
    return HeroDataManager::singleton()->getHeroInfoByID(m_heroId);
}

LevelNeed HeroSkillUpgread::skillNeed() const
{
    const int skillId = hero() ? hero()->skillID : 0;
    // The skill id is captured by value, so the function stays bound to the skill the hero had
    // when it was made. A level without a row in the table gives an empty result, not 0.
    return [skillId](int level) -> std::optional<int64_t> {
        const SkillLvCfg* const row = SkillConfig::singleton()->getSkillLvInfo(skillId, level);
        return row ? std::optional<int64_t>(row->Exp) : std::nullopt;
    };
}

std::function<bool(int)> HeroSkillUpgread::skillTop() const
{
    const int skillId = hero() ? hero()->skillID : 0;
    return [skillId](int level) { return SkillConfig::singleton()->isSkillMaxLv(skillId, level); };
}

int64_t HeroSkillUpgread::worthOf(int itemId) const
{
    const ClientItem* const item = ItemManager::singleton()->getItemByID(itemId);
    if (!item || !item->info)
        return 0;
    // With a Value of 100 and a rate of 3, the hero's own chip is worth 300 and another hero's
    // chip 100.
    const bool ownChip = hero() && hero()->pieceID == itemId;
    return static_cast<int64_t>(item->info->Value) * (ownChip ? CGlobalConfig::singleton()->HeroSkillExpItselfRate : 1);
}

void HeroSkillUpgread::_initializeItemList()
{
    const int piece = hero() ? hero()->pieceID : 0;
    std::vector<const ClientItem*> kept;
    if (const ItemManager::Storage* const bag = ItemManager::singleton()->getItemListByStorage(kBagStorage)) {
        for (const auto& [itemId, item] : *bag) {
            if (item.count > 0 && item.info && item.info->Type == ItemType::SkillExperience)
                kept.push_back(&item);
        }
    }
    // Chips of a hero still to be recruited are kept for that.
    if (const ItemManager::Storage* const chips = ItemManager::singleton()->getItemListByStorage(kHeroItemStorage)) {
        for (const auto& [itemId, item] : *chips) {
            if (item.count <= 0 || !item.info)
                continue;
            const ClientHeroInfo* const owner = HeroDataManager::singleton()->getHeroInfoByID(item.info->Hero);
            if (!owner || owner->isOwned)
                kept.push_back(&item);
        }
    }
    std::ranges::stable_sort(kept, listedBefore);
    std::vector<int> itemIds;
    for (const ClientItem* item : kept)
        itemIds.push_back(item->id);
    // Brings the hero's own chip to the front and shifts the ones before it back by one: 4, 7, 9,
    // 12 with piece 9 becomes 9, 4, 7, 12. A piece that is not listed changes nothing.
    if (const auto own = std::ranges::find(itemIds, piece); own != itemIds.end())
        std::rotate(itemIds.begin(), own, own + 1);
    m_grid.setItems(itemIds);
}

bool HeroSkillUpgread::_itemCanUsed(int itemId, int count) const
{
    const ClientItem* const item = ItemManager::singleton()->getItemByID(itemId);
    const ClientHeroInfo* const shown = hero();
    if (!item || item->count < 1 || item->count < count || !shown)
        return false;
    if (shown->isSkillMaxLevel()) {
        CSystemTip::showTid("heroui_cue_skillvmax");
        return false;
    }
    // Below the top level there is room for more. At the top level a pick is accepted only until
    // the bar is full: with a need of 500, a preview of 499 passes and 500 does not. A missing row
    // counts as a need of 0, which refuses.
    return !skillTop()(m_preview.level) || m_preview.exp < skillNeed()(m_preview.level).value_or(0);
}

int HeroSkillUpgread::_checkUsedItem(int itemId, int count)
{
    const ClientHeroInfo* const shown = hero();
    if (!shown || !skillNeed()(shown->skillLevel))
        return 0;
    // The total is applied to the hero's record, not to m_preview, which already holds the earlier
    // picks and would count them twice.
    const int64_t total = totalWithPick(m_selection, itemId, count, [this](int id) { return worthOf(id); });
    return trimSkillPick({shown->skillLevel, shown->skillExp}, total, skillNeed(), skillTop(), count, worthOf(itemId));
}

bool HeroSkillUpgread::onAddItemClicked(int itemId, int& count)
{
    if (!_itemCanUsed(itemId, count))
        return false;
    // Written back through the reference, so the cell takes the trimmed count. The selection must
    // be updated before _showChanged, which sums it.
    count = _checkUsedItem(itemId, count);
    m_selection[itemId] = count;
    _showChanged(ChangedType::Added);
    AudioManager::singleton()->PlayEffect(kPickSound);
    return true;
}

void HeroSkillUpgread::_showChanged(ChangedType kind)
{
    const ClientHeroInfo* const shown = hero();
    const LevelNeed need = skillNeed();
    if (!shown || !need(shown->skillLevel))
        return;
    // Kept before m_preview is overwritten, because the bar moves from the old preview to the new
    // one.
    const GrowthPoint before = m_preview;
    m_preview =
        previewSkillLevel({shown->skillLevel, shown->skillExp},
                          selectionTotal(m_selection, [this](int id) { return worthOf(id); }), need, skillTop());
    const int skillId = shown->skillID;
    runPreviewBar(
        m_pLoadingBar_1, m_pLoadingBar, previewBarSteps(before, m_preview, kind == ChangedType::Added, need),
        [this, skillId](GrowthPoint point) { _setSkillInfo(skillId, point.level, point.exp); }, m_selection.empty());
}

void HeroSkillUpgread::_setSkillInfo(int skillId, int level, int64_t exp)
{
    const SkillCfgInfo* const skill = SkillConfig::singleton()->getSkillInfo(skillId);
    const SkillLvCfg* const row = SkillConfig::singleton()->getSkillLvInfo(skillId, level);
    if (!skill || !row)
        return;
    if (m_pTextSkillTitle)
        TextConfigManager::singleton()->putSecondTidStringIntoFirstTid(m_titleTextId.AsStdString(), skill->Name,
                                                                       m_pTextSkillTitle);
    setPicture(m_pImgSkill, skill->Icon);
    setText(m_pTextSkill_lv_1, m_levelTextId, level);
    setText(m_pTextSkill_lv_2, m_nextLevelTextId,
            SkillConfig::singleton()->isSkillMaxLv(skillId, level) ? level : level + 1);
    if (const auto rich = m_richTexts.find(kAttributesLabel); rich != m_richTexts.end())
        rich->second.show(rich->second.steadyId, row->getUpInfoText());
    setText(m_pTextExpNum, m_expNumTextId, std::min<int64_t>(row->Exp, exp), row->Exp);
    safeEnableButton(m_pBtnOk, !m_selection.empty());
}

void HeroSkillUpgread::setHeroID(int heroId)
{
    // An unknown hero leaves m_heroId and the display as they were.
    const ClientHeroInfo* const shown = HeroDataManager::singleton()->getHeroInfoByID(heroId);
    if (!shown)
        return;
    m_heroId = heroId;
    setProgress(m_pLoadingBar, shown->getSkillPercent() * 100);
    _setSkillInfo(shown->skillID, shown->skillLevel, shown->skillExp);
    safeVisible(m_emptyHint, m_grid.itemIds().empty());
    // With no picks the preview equals the record. m_shown remembers what was drawn, for
    // onHeroDataChanged to compare with.
    m_preview = {shown->skillLevel, shown->skillExp};
    m_shown = m_preview;
    safeVisible(m_pLoadingBar_1, false);
    safeVisible(m_pLoadingBar, true);
    m_selection.clear();
}

void HeroSkillUpgread::onSureButtonClicked()
{
    _sendUpgreadMessage();
}

void HeroSkillUpgread::onHeroDataChanged(const std::vector<int>& heroIds)
{
    const ClientHeroInfo* const shown = hero();
    // Updates to other heroes, or that leave skill level and experience alone, are ignored, so the
    // picks made so far survive them.
    if (std::ranges::find(heroIds, m_heroId) == heroIds.end() || !shown ||
        (shown->skillLevel == m_shown.level && shown->skillExp == m_shown.exp))
        return;
    // Saved now, because setHeroID overwrites m_shown and the sound depends on whether the level
    // changed.
    const int shownLevel = m_shown.level;
    // Cleared ahead of setHeroID, which sets the button from m_selection before it clears it
    // itself.
    m_selection.clear();
    setHeroID(m_heroId);
    // The flag is raised by sendSelection, so a change that came from elsewhere redraws without
    // effect or sound.
    if (m_effectPending && m_pNodeEffect) {
        safeVisible(m_pNodeEffect, true);
        IEffect::createFromID(kLevelUpEffect, m_pNodeEffect);
        m_effectPending = false;
        AudioManager::singleton()->PlayEffect(shown->skillLevel != shownLevel ? kLevelUpSound : kExperienceSound);
    }
}
