/*
 * Gives the win and defeat dialogs of a monster fight their common parts: the table of figures,
 * the slot names, the experience share and a done function that runs once. bind() finds the labels
 * by names built from side and row, and fill() then writes a report into them, so bind() has to
 * come first.
 */
#include "UI/pve/BanditResultTable.h"
#include "UI/pve/PveResultRules.h"

#include "Engine/widgets/Text.h"
#include "UI/framework/WidgetUtils.h"

#include <string>
#include <utility>

namespace {

/// The enemy of a monster fight is named as no player is.
constexpr const char* kEnemyName = "NPC";
constexpr const char* kEnemyLeague = " ";
/// The captions are numbered by row; row 3 has none to fill.
constexpr std::array<int, 4> kCaptionRows = {1, 2, 5, 4};

// Sides count from 0 here and from 1 in the layout, while rows are passed as the layout numbers
// them: "m_pTextOverNum_" with side 1 and row 3 gives "m_pTextOverNum_2_3".
std::string sideControl(const char* stem, size_t side, int row)
{
    return std::string(stem) + std::to_string(side + 1) + "_" + std::to_string(row);
}

} // namespace

std::string banditSlotName(const char* stem, size_t slot)
{
    return stem + std::to_string(slot + 1);
}

void BanditDone::run()
{
    // The flag is set before the call, so a done function that closes the dialog and thereby gets
    // back here does not run twice.
    if (std::exchange(m_settled, true))
        return;
    if (m_done)
        m_done();
}

uint32_t banditExperiencePerHero(uint32_t experience, size_t heroes)
{
    // The division drops the remainder: 100 experience for 3 heroes is 33 each.
    return heroes == 0 ? 0 : static_cast<uint32_t>(experience / heroes);
}

void BanditResultTable::bind(const Finder& find)
{
    find(m_pTextPlay_1, "m_pTextPlay_1");
    find(m_pTextPlay_2, "m_pTextPlay_2");
    for (size_t side = 0; side < m_captions.size(); ++side) {
        // The index is not the row: entry 2 holds the caption of row 5.
        for (size_t i = 0; i < kCaptionRows.size(); ++i)
            find(m_captions[side][i], sideControl("m_pTextOver_", side, kCaptionRows[i]));
        for (size_t row = 0; row < kRows; ++row)
            find(m_values[side][row], sideControl("m_pTextOverNum_", side, static_cast<int>(row) + 1));
    }
}

void BanditResultTable::fill(const MonsterExBattleReport& report, const char* playerName) const
{
    fillText(m_pTextPlay_1, playerName);
    fillText(m_pTextPlay_2, kEnemyName, kEnemyLeague);
    for (const auto& side : m_captions)
        for (engine::Text* caption : side)
            fillText(caption);
    const std::array<const BattleReport::SideInfo*, 2> sides = {&report.attack_side, &report.defend_side};
    for (size_t side = 0; side < sides.size(); ++side) {
        const BattleReport::SideInfo& own = *sides[side];
        const BattleReport::SideInfo& other = *sides[1 - side];
        // The order has to match the layout's rows 1 to 5. The percentage is worked out from the
        // other side's kills against this side's troops, not from the loss figure beside it.
        const std::array<int64_t, kRows> figures = {own.amount, own.kill, own.loss, lossPercent(other.kill, own.amount),
                                                    own.survival};
        for (size_t row = 0; row < kRows; ++row)
            fillText(m_values[side][row], figures[row]);
    }
}
