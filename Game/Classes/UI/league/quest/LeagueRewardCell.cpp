/*
 * Builds one reward tier as a header with lines of item icons stacked below it. initData writes
 * the range, makes as many lines as the items need, hands each its share and then sets the cell's
 * height to fit. Lines are kept and reused, so the cell can be filled again with a tier of another
 * size.
 */
#include "UI/league/quest/LeagueRewardCell.h"

#include "Engine/widgets/Text.h"
#include "UI/common/item/ItemCellUI.h"
#include "UI/framework/WidgetUtils.h"

#include <string>

LeagueRewardCell::Line* LeagueRewardCell::Line::create()
{
    return IBaseUIComponent::createFromFile<Line>("ui/task_main_cell_8.csb");
}

void LeagueRewardCell::Line::bindController(const Finder& find, const BindByName&, const BindByPtr&)
{
    for (int slot = 0; slot < kIcons; ++slot) {
        // The layout counts its holders from 1. A missing one leaves a null icon, which initData
        // passes over.
        if (engine::Node* holder = find.get<engine::Node>("m_pPanelBaglist_" + std::to_string(slot + 1))) {
            ItemCellUI* icon = ItemCellUI::createItemCell();
            addFitted(holder, icon);
            m_icons[static_cast<size_t>(slot)] = icon;
        }
    }
}

// The count is what remains from pairs onward and may exceed one line. Of 7 items the first line
// is given 7 and shows 5; the second is given 2 and hides its other 3 icons.
void LeagueRewardCell::Line::initData(const NumberValue* pairs, int count)
{
    for (int slot = 0; slot < kIcons; ++slot) {
        ItemCellUI* icon = m_icons[static_cast<size_t>(slot)];
        if (!icon)
            continue;
        if (count > slot) {
            icon->setItemID(pairs[slot].first);
            icon->setItemCount(pairs[slot].second);
        }
        icon->setVisible(count > slot);
    }
}

LeagueRewardCell* LeagueRewardCell::create()
{
    return IBaseUIComponent::createFromFile<LeagueRewardCell>("ui/task_main_cell_7.csb");
}

void LeagueRewardCell::bindController(const Finder& find, const BindByName&, const BindByPtr&)
{
    find(m_pTextQuest, "m_pTextQuest");
    find(m_pImageComplete, "m_pImageComplete");
}

void LeagueRewardCell::initData(const SActionAwardInfo& tier, bool reached)
{
    safeVisible(m_pImageComplete, reached);
    const auto from = static_cast<uint32_t>(tier.from);
    const auto to = static_cast<uint32_t>(tier.to);
    // The upper end is exclusive: 4 to 8 is written as 4 and 7, and 4 to 5 as 4 alone. When to is
    // not above from, only from is passed, under a text of its own.
    if (to > from + 1)
        setText(m_pTextQuest, "guild_call_reward_5", static_cast<int64_t>(from), static_cast<int64_t>(to - 1));
    else if (to == from + 1)
        setText(m_pTextQuest, "guild_call_reward_4", static_cast<int64_t>(from));
    else
        setText(m_pTextQuest, "guild_call_reward_3", static_cast<int64_t>(from));

    const int pairs = static_cast<int>(tier.items.size());
    // Rounds up: 7 items give (7 + 4) / 5 = 2 lines, and no items give 0.
    const int lines = (pairs + Line::kIcons - 1) / Line::kIcons;
    // Lines are only ever added; those beyond the current need are hidden below.
    while (static_cast<int>(m_lines.size()) < lines) {
        Line* line = Line::create();
        addChild(line);
        m_lines.push_back(line);
    }
    const float height = m_lines.empty() ? 0 : m_lines.front()->getContentSize().height;
    for (int i = 0; i < static_cast<int>(m_lines.size()); ++i) {
        Line* line = m_lines[static_cast<size_t>(i)];
        line->setVisible(i < lines);
        if (i < lines) {
            line->initData(tier.items.data() + Line::kIcons * i, pairs - Line::kIcons * i);
            // Positions count upward, so the first line gets the highest: with two lines of height
            // 80 they stand at 80 and 0.
            line->setPositionY(height * static_cast<float>(lines - 1 - i));
        }
    }
    m_shownLines = lines;
    if (engine::Node* root = getRootNode()) {
        // Raises the header above the lines. The size starts from the root's own and not from the
        // cell's, so filling the cell again does not add the lines twice.
        root->setPositionY(static_cast<float>(lines) * height);
        engine::Size size = root->getContentSize();
        size.height += static_cast<float>(lines) * height;
        setContentSize(size);
    }
}
