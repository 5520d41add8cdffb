/*
 * Runs the dialog that feeds experience items to one hero, with the preview kept apart from the
 * hero's record. Picks are judged against m_preview but trimmed and previewed from the record plus
 * the whole of m_selection, so each change is worked out afresh. setHeroID is the way back to the
 * record: it serves the opening and each change that onHeroDataChanged lets through. The town hall
 * limits growth in two ways, as a level cap for trimming and previewing and as a gate before a
 * pick is accepted.
 */
#include "UI/hero/growth/HeroUpgreadItemUI.h"

#include "Engine/widgets/Button.h"
#include "Engine/widgets/LoadingBar.h"
#include "Engine/widgets/Text.h"
#include "UI/common/SavedText.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/framework/effects/IEffect.h"
#include "UI/framework/tips/CSystemTip.h"
#include "app/audio/AudioManager.h"
#include "config/hero/HeroConfig.h"
#include "data/city/CBuildingDataManager.h"
#include "data/hero/HeroDataManager.h"
#include "data/item/ItemManager.h"
#include "net/MessageSubject.h"
#include "net/messages/hero.h"

#include <algorithm>

namespace {

constexpr int kLevelUpEffect = 1093;
constexpr uint16_t kConfirmSound = 78;

} // namespace

void HeroUpgreadItemUI::bindController(const Finder& find, const BindByName& onClick, const BindByPtr&)
{
    for (const char* caption : {"m_pTextEat", "m_pTextEatDetail", "m_pTextHerokills"})
        fillText(find.get<engine::Node>(caption));
    find(m_pLoadingBar, "m_pLoadingBar");
    find(m_pLoadingBar_1, "m_pLoadingBar_1");
    find(m_pNodeEffect, "m_pNodeEffect");
    find(m_pBtnOk, "m_pBtnOk");
    fillText(m_pBtnOk);
    find(m_emptyHint, "m_pTextHerokills");
    m_nextLevelTextId = findSavedText(find, m_pTextLv_Next, "m_pTextLv_Next");
    m_levelTextId = findSavedText(find, m_pTextLv_Now, "m_pTextLv_Now");
    m_expNumTextId = findSavedText(find, m_pTextExpNum, "m_pTextExpNum");
    m_experienceTextId = findSavedText(find, m_pTextExperience, "m_pTextExperience");
    onClick("m_pBtnOk", [this] { onSureButtonClicked(); });
    m_grid.create(find.get<engine::Node>("m_pListView"), this);
}

void HeroUpgreadItemUI::initData(const ShowData& data)
{
    // Set first, because the rows built by buildGrid are filled with m_heroId; setHeroID goes
    // last, as it reads the grid's ids for the empty hint.
    m_heroId = data.heroId;
    buildGrid();
    listenToChanges();
    setHeroID(data.heroId);
}

const ClientHeroInfo* HeroUpgreadItemUI::hero() const
{
    return HeroDataManager::singleton()->getHeroInfoByID(m_heroId);
}

int HeroUpgreadItemUI::levelCap() const
{
    return HeroConfig::singleton()->getHeroMaxLevelByHomeLevel(
        CBuildingDataManager::singleton()->getHighestLvl(BuildingType::TownHall));
}

LevelNeed HeroUpgreadItemUI::levelNeed() const
{
    // The growth kind is copied into the function; without a hero it is 0. The result is never
    // empty here, so the fallback of 0 in _itemCanUsed does not come into play.
    const int kind = hero() ? hero()->lvGrowType : 0;
    return [kind](int level) -> std::optional<int64_t> { return HeroConfig::singleton()->getLvGrowExp(level, kind); };
}

int64_t HeroUpgreadItemUI::worthOf(int itemId) const
{
    const ClientItem* const item = ItemManager::singleton()->getItemByID(itemId);
    return item && item->info ? item->info->Value : 0;
}

void HeroUpgreadItemUI::_initializeItemList()
{
    const ItemManager::Storage* const bag = ItemManager::singleton()->getItemListByStorage(kBagStorage);
    if (!bag || bag->empty()) {
        m_grid.clear();
        return;
    }
    std::vector<const ClientItem*> kept;
    for (const auto& [itemId, item] : *bag) {
        if (item.info && item.info->Type == ItemType::HeroExperience && item.count >= 1)
            kept.push_back(&item);
    }
    // Largest Value first. The projection reads info without a test, which rests on the filter
    // above keeping only items that have it.
    std::ranges::stable_sort(kept, std::greater{}, [](const ClientItem* item) { return item->info->Value; });
    std::vector<int> itemIds;
    for (const ClientItem* item : kept)
        itemIds.push_back(item->id);
    m_grid.setItems(itemIds);
}

bool HeroUpgreadItemUI::_itemCanUsed(int itemId, int count) const
{
    const ClientItem* const item = ItemManager::singleton()->getItemByID(itemId);
    const ClientHeroInfo* const shown = hero();
    if (!item || item->count < 1 || item->count < count || !shown)
        return false;
    const LevelNeed need = levelNeed();
    const int64_t previewNeed = need(m_preview.level).value_or(0);
    // Full means that the record is at its maximum, or that the picks have already filled the last
    // level: at a maxLevel of 50 with a need of 1000, a preview of level 50 and 999 still passes
    // here.
    if (shown->isMaxLevel() || (m_preview.level >= shown->maxLevel && m_preview.exp >= previewNeed)) {
        CSystemTip::showTid("heroui_cue_herolvmax");
        return false;
    }
    // A town hall that is too low still lets the current level's bar fill up. If the preview's
    // level asks for hall 10 and the hall is 9, 300 of 400 experience is accepted and 400 of 400
    // is refused with the tip.
    if (CBuildingDataManager::singleton()->getHighestLvl(BuildingType::TownHall) >=
            HeroConfig::singleton()->getLvGrowHomeLevel(m_preview.level, shown->lvGrowType) ||
        m_preview.exp < previewNeed)
        return true;
    CSystemTip::showTid("heroui_lvbag_case_fullcue");
    return false;
}

int HeroUpgreadItemUI::_checkUsedItem(int itemId, int count)
{
    const ClientHeroInfo* const shown = hero();
    if (!shown)
        return 0;
    // m_preview would be the wrong base here, as total already includes the picks it was made
    // from.
    const int64_t total = totalWithPick(m_selection, itemId, count, [this](int id) { return worthOf(id); });
    return trimHeroPick({shown->level, shown->exp}, total, levelCap(), levelNeed(), count, worthOf(itemId));
}

bool HeroUpgreadItemUI::onAddItemClicked(int itemId, int& count)
{
    if (!_itemCanUsed(itemId, count))
        return false;
    // The caller's count is changed too, so the cell shows what was really stored.
    count = _checkUsedItem(itemId, count);
    m_selection[itemId] = count;
    _showChanged(ChangedType::Added);
    return true;
}

void HeroUpgreadItemUI::_showChanged(ChangedType kind)
{
    const ClientHeroInfo* const shown = hero();
    if (!shown)
        return;
    const GrowthPoint before = m_preview;
    const LevelNeed need = levelNeed();
    m_preview = previewHeroLevel({shown->level, shown->exp},
                                 selectionTotal(m_selection, [this](int id) { return worthOf(id); }), levelCap(), need);
    runPreviewBar(
        m_pLoadingBar_1, m_pLoadingBar, previewBarSteps(before, m_preview, kind == ChangedType::Added, need),
        [this](GrowthPoint point) { _setHeroInfo(point.level, point.exp); }, m_selection.empty());
}

void HeroUpgreadItemUI::_setHeroInfo(int level, int64_t exp)
{
    const ClientHeroInfo* const shown = hero();
    if (!shown)
        return;
    const int64_t need = HeroConfig::singleton()->getLvGrowExp(level, shown->lvGrowType);
    // This label shows the experience uncut, while m_pTextExperience below stops at the need: 620
    // of 500 gives 620 here and 500 there.
    setText(m_pTextExpNum, m_expNumTextId, exp, need);
    setText(m_pTextLv_Now, m_levelTextId, level);
    safeVisible(m_pTextLv_Next, level < shown->maxLevel);
    setText(m_pTextLv_Next, m_nextLevelTextId, level + 1);
    setText(m_pTextExperience, m_experienceTextId, std::min(need, exp), need);
    safeEnableButton(m_pBtnOk, !m_selection.empty());
}

void HeroUpgreadItemUI::setHeroID(int heroId)
{
    // hero() reads m_heroId, so it is set before the lookup and stays set even when there is no
    // record.
    m_heroId = heroId;
    const ClientHeroInfo* const shown = hero();
    if (!shown)
        return;
    m_shown = {shown->level, shown->exp};
    _setHeroInfo(shown->level, shown->exp);
    setProgress(m_pLoadingBar, shown->getExpPercent() * 100);
    safeVisible(m_emptyHint, m_grid.itemIds().empty());
    m_preview = m_shown;
    safeVisible(m_pLoadingBar_1, false);
    safeVisible(m_pLoadingBar, true);
}

void HeroUpgreadItemUI::onSureButtonClicked()
{
    const ClientHeroInfo* const shown = hero();
    if (!shown)
        return;
    // The sound plays whether or not a request goes out; only a missing hero record suppresses it.
    if (shown->canUpgreadLevel())
        _sendUpgreadMessage();
    AudioManager::singleton()->PlayEffect(kConfirmSound);
}

void HeroUpgreadItemUI::onHeroDataChanged(const std::vector<int>& heroIds)
{
    const ClientHeroInfo* const shown = hero();
    if (std::ranges::find(heroIds, m_heroId) == heroIds.end() || !shown ||
        (shown->level == m_shown.level && shown->exp == m_shown.exp))
        return;
    // setHeroID does not clear the picks itself, and the button it draws depends on them being
    // gone.
    m_selection.clear();
    setHeroID(m_heroId);
    if (m_effectPending && m_pNodeEffect) {
        IEffect::createFromID(kLevelUpEffect, m_pNodeEffect);
        m_effectPending = false;
    }
}
