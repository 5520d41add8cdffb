#pragma once

#include "Engine/core/Object.h"
#include "Engine/widgets/TableView.h"
#include "UI/league/member/LeagueOfficalCell.h"

#include <functional>
#include <set>
#include <vector>

/// The rows of a grouped list of office or rank entries: a title for each group that has entries and, while the
/// title is open, a row per entry. Entry cells are pooled, named "cell", and ticked from the selection when filled.
template <class Cell>
class OfficeEntryRows {
public:
    using Make = std::function<Cell*()>;
    using IsSelected = std::function<bool(const LeagueOfficalCell::Param&)>;

    OfficeEntryRows(Make make, IsSelected isSelected) : m_make(std::move(make)), m_isSelected(std::move(isSelected)) {}

    /// A group is anything with a `title` that opens and closes and a vector of `entries`.
    template <class Groups>
    int count(const Groups& groups) const
    {
        int rows = 0;
        for (const auto& group : groups)
            if (!group.entries.empty())
                rows += 1 + (group.title && group.title->isOpened() ? static_cast<int>(group.entries.size()) : 0);
        return rows;
    }

    /// Without `fill`, a cell only to measure, left in the pool.
    template <class Groups>
    engine::Node* at(const Groups& groups, int index, bool fill)
    {
        for (const auto& group : groups) {
            if (group.entries.empty())
                continue;
            if (index == 0)
                return group.title.get();
            --index;
            if (!group.title || !group.title->isOpened())
                continue;
            if (index < static_cast<int>(group.entries.size()))
                return entryCell(group.entries[static_cast<size_t>(index)], fill);
            index -= static_cast<int>(group.entries.size());
        }
        return nullptr;
    }

    /// Takes back the entry cell of a table cell that is to show another row.
    void recycle(engine::TableViewCell* cell)
    {
        if (auto* entry = dynamic_cast<Cell*>(cell->getChildByName("cell"))) {
            m_pool.emplace_back(entry);
            m_inUse.erase(entry);
        }
    }

    /// The entry cells that the table shows.
    const std::set<Cell*>& inUse() const { return m_inUse; }

private:
    engine::Node* entryCell(const LeagueOfficalCell::Param& entry, bool fill)
    {
        if (m_pool.empty()) {
            Cell* cell = m_make();
            cell->setName("cell");
            cell->setAnchorPoint({0, 0});
            cell->setPosition({0, 0});
            m_pool.emplace_back(cell);
        }
        if (!fill)
            return m_pool.back().get();
        const engine::Ref<Cell> cell = m_pool.back();
        m_pool.pop_back();
        engine::ReleasePool::add(cell.get());
        cell->initData(entry);
        cell->setSelected(m_isSelected(entry));
        m_inUse.insert(cell.get());
        return cell.get();
    }

    Make m_make;
    IsSelected m_isSelected;
    std::vector<engine::Ref<Cell>> m_pool;
    std::set<Cell*> m_inUse;
};
