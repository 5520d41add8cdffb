#pragma once

#include "UI/league/member/LeagueBaseMemberTitle.h"

#include <functional>

namespace engine {
class ImageView;
class TableView;
class Text;
} // namespace engine

/// The title of a rank under another in a member list; with the rank's seats when they are few.
class LeagueMemberSubTitleCell : public LeagueBaseMemberTitle {
public:
    using OnTap = std::function<void(LeagueBaseMemberTitle*)>;

    static LeagueMemberSubTitleCell* create(engine::TableView* table, uint32_t rank, size_t count, OnTap onTap);
    void initData(uint32_t rank, size_t count);

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr&) override;
    void initController() override;

private:
    OnTap m_onTap;
    engine::ImageView* m_pImgPermissions = nullptr;
    engine::Text* m_pTextPermissions = nullptr;
    engine::Text* m_pTextPermissions_num = nullptr;
};
