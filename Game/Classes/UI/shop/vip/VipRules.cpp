/*
 * Turns the VIP configuration into values the VIP screens can show or buy. A quick level-up runs
 * through three steps: quickLevelUpNeed gives the missing points, quickLevelUpPlan splits them
 * into shop entries, and purchaseRuns groups those into requests. The buff functions all start
 * from the id list of a level's row. No state is kept between calls.
 */
#include "UI/shop/vip/VipRules.h"

#include "Engine/widgets/Text.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/framework/effects/IEffect.h"
#include "base/ValueParsing.h"
#include "config/buff/CBuffEffect.h"
#include "config/settings/CGlobalConfig.h"
#include "config/shop/CItemShopConfig.h"
#include "config/shop/CVipCfg.h"
#include "config/text/TextConfigManager.h"

namespace {

constexpr int64_t kPointStep = 100;

} // namespace

std::vector<int> vipLevelBuffs(int level)
{
    std::vector<int> buffs;
    if (const Vip_Cfg_Info* const row = CVipCfg::singleton()->getVipCfgInfo(level); row && !row->status.empty())
        convertSSStringToTypeValue(SSString(row->status), buffs);
    return buffs;
}

const Buff_Effect_Data* sameKindBuffAt(int level, const Buff_Effect_Data& buff)
{
    for (const int id : vipLevelBuffs(level)) {
        // Ids without a buff row are passed over, so one unknown id does not end the search.
        const Buff_Effect_Data* const other = CBuffEffect::singleton()->getBuffEffectData(id);
        if (other && other->Type == buff.Type)
            return other;
    }
    return nullptr;
}

SSString vipBuffValue(const Buff_Effect_Data& buff)
{
    // A nonzero Vtype marks a percentage held in hundredths: 1500 becomes "15%".
    if (buff.Vtype != 0)
        return SSString("{1}%").format(SSString().fromVariant(static_cast<float>(buff.Value) / 100.0F));
    // Free building time is counted in minutes, and says so.
    if (buff.Type == EffectType::FreeBuildSeconds) {
        // Both parts are held in seconds: a buff of 3600 with a configured 300 gives 60 + 5 = 65
        // minutes.
        const auto minutes = buff.Value / 60 + CGlobalConfig::singleton()->getBuildingFreeTimeWithoutEffect() / 60;
        return TextConfigManager::singleton()->getConfig("vip_status_minutes").formFor(minutes).format(minutes);
    }
    return SSString::of(buff.Value);
}

std::optional<int64_t> quickLevelUpNeed(int level, int64_t points, int target)
{
    const CVipCfg* const table = CVipCfg::singleton();
    const Vip_Cfg_Info* const row = table->getVipCfgInfo(level);
    if (level >= target || level >= kTopVipLevel || !row)
        return std::nullopt;
    int64_t need = int64_t{row->VipPoint} - points;
    if (need < 0)
        return std::nullopt;
    // The target's own row is not counted, as its points lead beyond it. From level 3 with 120 of
    // 500 points to level 5, with 1000 in row 4, the need is 380 + 1000 = 1380, which rounds up to
    // 1400.
    for (int between = level + 1; between < target; ++between) {
        if (const Vip_Cfg_Info* const next = table->getVipCfgInfo(between))
            need += next->VipPoint;
    }
    return (need + kPointStep - 1) / kPointStep * kPointStep;
}

QuickLevelUpPlan quickLevelUpPlan(int64_t need, const std::map<int, int>& pointsByEntry,
                                  const std::function<const ItemShopInfo*(int)>& entryOf)
{
    QuickLevelUpPlan plan;
    plan.leftOver = need;
    if (need <= 0)
        return plan;
    // The order follows the entry id, not the points. For a need of 1400 with entries {1: 100, 2:
    // 1000}, entry 2 is bought once and entry 1 four times, leaving 0.
    for (auto it = pointsByEntry.rbegin(); it != pointsByEntry.rend() && plan.leftOver > 0; ++it) {
        const auto [entryId, points] = *it;
        if (points <= 0)
            continue;
        const int64_t count = plan.leftOver / points;
        const ItemShopInfo* const entry = count > 0 ? entryOf(entryId) : nullptr;
        // An entry the shop lacks takes nothing from the remainder, so lower ids can still cover
        // it.
        if (!entry)
            continue;
        plan.leftOver -= count * points;
        plan.entries.insert(plan.entries.end(), static_cast<size_t>(count), entryId);
        plan.gold += count * entry->Price.second;
    }
    return plan;
}

std::vector<std::pair<int, int>> purchaseRuns(const std::vector<int>& entries)
{
    std::vector<std::pair<int, int>> runs;
    for (const int entry : entries) {
        // Just neighbours are merged: {7, 7, 3} gives {7, 2} and {3, 1}, while {7, 3, 7} would
        // give three runs.
        if (!runs.empty() && runs.back().first == entry)
            ++runs.back().second;
        else
            runs.emplace_back(entry, 1);
    }
    return runs;
}

void showVipLevelEffect(int64_t level, engine::Node* parent)
{
    // An existing badge stays even if it belongs to another level; a caller that wants a new one
    // must remove the old one first.
    if (parent && parent->getChildByTag(kVipBadgeTag))
        return;
    const Vip_Cfg_Info* const row = CVipCfg::singleton()->getVipCfgInfo(static_cast<int>(level));
    if (!row)
        return;
    IEffect* const effect = IEffect::createFromID(row->Effect, parent);
    if (!effect)
        return;
    effect->setTag(kVipBadgeTag);
    setText(effect->findController<engine::Text>("m_pTextVip"), row->Txt, level);
}
