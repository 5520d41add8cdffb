#pragma once

#include "UI/league/member/LeagueBaseMemberTitle.h"

#include <functional>

namespace engine {
class ImageView;
class TableView;
class Text;
} // namespace engine

/// The title of a top-level rank in a member list: its icon, its name and how many members it has.
class LeagueMemberTitleCell : public LeagueBaseMemberTitle {
public:
    using OnTap = std::function<void(LeagueBaseMemberTitle*)>;

    /// A tap anywhere on the title calls `onTap`.
    static LeagueMemberTitleCell* create(engine::TableView* table, uint32_t rank, size_t count, OnTap onTap);
    void initData(uint32_t rank, size_t count);

protected:
    void bindController(const Finder& find, const BindByName&, const BindByPtr&) override;

private:
    engine::ImageView* m_pImgLv = nullptr;
    engine::Text* m_pTextName = nullptr;
    engine::Text* m_pTextPeople = nullptr;
};
