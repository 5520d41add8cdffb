/*
 * Fills one row of a building's detail list, either with the texts it is given or with the hourly
 * output or capacity of a resource building and what the player's effects add to it. Binding finds
 * the widgets first, then the layout's own name and row sizes are saved as the base for later
 * resizing. The resource path only works out its texts and hands them to the general fill, which
 * hides what is missing, fits the name and lays the row out again.
 */
#include "UI/city/building/CBuildingInfoList.h"

#include "Engine/layout/LayoutPass.h"
#include "Engine/widgets/Button.h"
#include "Engine/widgets/ImageView.h"
#include "Engine/widgets/Text.h"
#include "UI/city/building/CBuildingDetailInfo.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/framework/help/CHelpUI.h"
#include "config/city/CBuildingFunctionConfig.h"
#include "config/city/CClientBuildingConfigManager.h"
#include "config/settings/CClientGlobalConfig.h"
#include "data/player/PlayerUser.h"

#include <algorithm>
#include <cmath>

namespace {

// Lower bound for the width of a name that fits on one line, so an empty name still gets a box 10
// wide.
constexpr float kNarrowest = 10;
/// Every row is this much taller than its layout and its name.
constexpr float kExtraHeight = 5;
// Turns harvest_num into an hourly amount: 2 becomes 7200.
constexpr int kSecondsPerHour = 3600;

/// What a resource building's own yield effect adds, and the common icon of its resource.
struct YieldBonus {
    EffectType effect = EffectType::None;
    int icon = 0;
};

// Other types get no effect and icon 0, which the caller takes as "only the all-yield bonus" and
// "leave the picture alone".
YieldBonus yieldBonusOf(BuildingType type)
{
    switch (type) {
    case BuildingType::Sawmill:
        return {EffectType::WoodYield, 4};
    case BuildingType::Farm:
        return {EffectType::FoodYield, 3};
    case BuildingType::IronMine:
        return {EffectType::IronYield, 5};
    default:
        return {};
    }
}

/// The entry whose id the widget's layout holds, with {1} filled.
TextInfo ownEntry(const engine::Node* widget, const SSString& value)
{
    // A copy, so filling the placeholder doesn't change the entry the config holds.
    TextInfo entry = TextConfigManager::singleton()->getConfig(ownTextId(widget).AsStdString());
    entry.text = entry.filled(value);
    return entry;
}

} // namespace

CBuildingInfoList* CBuildingInfoList::createCell()
{
    return createFromFile<CBuildingInfoList>("ui/bulidinfolist_1.csb");
}

void CBuildingInfoList::bindController(const Finder& find, const BindByName&, const BindByPtr& onClick)
{
    find(m_pimgBulidinfolist, "m_pimgBulidinfolist");
    find(m_pTextBuildinfo, "m_pTextBuildinfo");
    find(m_pTextBuildtime, "m_pTextBuildtime");
    find(m_pTextBuildtime_1, "m_pTextBuildtime_1");
    find(m_pBtnHelp, "m_pBtnHelp");
    if (m_pBtnHelp) {
        // The layout keeps the help key in the button's title.
        m_helpKey = ownTextId(m_pBtnHelp).AsStdString();
        // Blanked only after the key is saved, as the title is where the key comes from.
        setString(m_pBtnHelp, "");
        onClick(m_pBtnHelp, [this] { callHelpUI(m_helpKey); });
    }
}

// Saves the sizes before a text changes them. Since fitName starts from these and not from the
// current sizes, filling a row twice doesn't make it grow twice.
void CBuildingInfoList::initController()
{
    if (m_pTextBuildinfo)
        m_nameSize = m_pTextBuildinfo->getContentSize();
    if (engine::Node* root = getRootNode())
        m_rowSize = root->getContentSize();
    setContentSize(m_rowSize);
}

bool CBuildingInfoList::initDetailInfo(const std::string& icon, const TextInfo* name, const TextInfo* value,
                                       const TextInfo* extra, bool help)
{
    m_help = help;
    if (!icon.empty())
        setPicture(m_pimgBulidinfolist, icon);
    else
        safeVisible(m_pimgBulidinfolist, false);
    if (name)
        name->applyTo(m_pTextBuildinfo);
    else
        safeVisible(m_pTextBuildinfo, false);
    // Has to run after the name is set and before the layout pass below, which needs the row's
    // final height.
    fitName();
    for (const auto& [widget, entry] : {std::pair{m_pTextBuildtime, value}, std::pair{m_pTextBuildtime_1, extra}}) {
        if (entry)
            entry->applyTo(widget);
        else
            safeVisible(widget, false);
    }
    safeVisible(m_pBtnHelp, help);
    if (engine::Node* root = getRootNode())
        engine::layOut(root);
    return true;
}

// Measures the name on one line first. If it is narrower than in the layout it keeps that width,
// otherwise it is wrapped at the layout width and measured again.
void CBuildingInfoList::fitName()
{
    if (!m_pTextBuildinfo)
        return;
    const std::string shown = m_pTextBuildinfo->getString();
    // Lifts a wrap width left by an earlier fill, which would otherwise distort the one-line
    // measure.
    m_pTextBuildinfo->setTextAreaSize({});
    m_pTextBuildinfo->setString(shown);
    engine::Size size = m_pTextBuildinfo->getRenderedSize();
    if (size.width < m_nameSize.width) {
        size.width = std::max(size.width, kNarrowest);
    } else {
        // Height 0 leaves the height open, so only the width limits the text.
        m_pTextBuildinfo->setTextAreaSize({m_nameSize.width, 0});
        m_pTextBuildinfo->setString(shown);
        size = m_pTextBuildinfo->getRenderedSize();
    }
    m_pTextBuildinfo->setContentSize(size);
    // A layout name 24 high that wraps to 50.5 makes the row 26 taller, plus the fixed 5. A lower
    // name would give a negative number, so 0 is the floor and the row doesn't shrink.
    const float taller = std::max(std::trunc(size.height - m_nameSize.height), 0.0F);
    const engine::Size rowSize{m_rowSize.width, m_rowSize.height + taller + kExtraHeight};
    if (engine::Node* root = getRootNode())
        root->setContentSize(rowSize);
    setContentSize(rowSize);
}

// Without a player or building info it returns before touching a widget, though the members above
// are already set.
void CBuildingInfoList::initDataResource(DESCRIBETYPE kind, CBuildingDetailInfo* dialog, int slot)
{
    m_dialog = dialog;
    m_slot = slot;
    m_info = dialog ? dialog->GetBuildingInfo() : nullptr;
    m_resource =
        m_info ? CBuildingFunctionConfig::singleton()->getResourctFunction(m_info->build_Type, m_info->level) : nullptr;
    const PlayerUser* player = GetMainPlayer();
    if (!player || !m_info)
        return;

    const YieldBonus bonus = yieldBonusOf(m_info->build_Type);
    // The two bonuses add up before they are applied: 0.25 and 0.125 give 0.375, so 7200 per hour
    // shows an extra of 2700.
    const float rate = (bonus.effect != EffectType::None ? player->getLordEffectPerValue(bonus.effect) : 0.0F) +
                       player->getLordEffectPerValue(EffectType::AllYield);
    if (bonus.icon != 0)
        if (const UICommonIcon* icon = CClientGlobalConfig::singleton()->getUICommonIcon(bonus.icon))
            setPicture(m_pimgBulidinfolist, icon->Icon);

    const TextConfigManager& texts = *TextConfigManager::singleton();
    std::optional<TextInfo> value;
    std::optional<TextInfo> extra;
    if (m_resource && kind == DESCRIBETYPE::Output) {
        // The cast follows the multiplication, so a fraction is cut from the hourly total and not
        // from harvest_num itself.
        const auto perHour = static_cast<int64_t>(m_resource->harvest_num * kSecondsPerHour);
        value = ownEntry(m_pTextBuildtime, SSString::fromInteger64(perHour));
        if (m_pTextBuildtime_1)
            extra =
                ownEntry(m_pTextBuildtime_1,
                         SSStringForUI::fromVariant(static_cast<int64_t>(static_cast<float>(perHour) * rate)).text());
    } else if (m_resource) {
        value = ownEntry(m_pTextBuildtime, SSString::fromInteger64(m_resource->max_capacity));
        extra = ownEntry(
            m_pTextBuildtime_1,
            SSStringForUI::fromVariant(static_cast<int64_t>(rate * static_cast<float>(m_resource->max_capacity)))
                .text());
    }
    const bool output = kind == DESCRIBETYPE::Output;
    const TextInfo& name = texts.getConfig(output ? "build_info_res_output" : "build_info_res_volume");
    // Without a function row the values keep what the layout gives.
    initDetailInfo({}, &name, value ? &*value : nullptr, extra ? &*extra : nullptr, !output);
    // Must follow initDetailInfo, which has just hidden the picture because of the empty icon, and
    // the two values too when there is no function row.
    safeVisible(m_pimgBulidinfolist, true);
    safeVisible(m_pTextBuildtime, true);
    safeVisible(m_pTextBuildtime_1, m_pTextBuildtime_1 != nullptr);
}
