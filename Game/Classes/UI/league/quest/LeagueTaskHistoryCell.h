#pragma once

#include "UI/framework/component/IBaseUIComponent.h"
#include "UI/league/quest/LeagueTaskIcon.h"
#include "net/messages/leagueLatest.h"

#include <array>

namespace engine {
class ImageView;
class Text;
} // namespace engine

/// A quest taken or handed in: who, which quest, and how long ago.
class LeagueTaskHistoryCell : public IBaseUIComponent {
public:
    static LeagueTaskHistoryCell* create();
    /// An entry that cannot be drawn leaves the row blank, not filled with what it showed before.
    void initData(const LeagueLatestInfo& entry);

protected:
    void bindController(const Finder& find, const BindByName&, const BindByPtr&) override;

private:
    void blank();

    engine::ImageView* m_pImageIcon = nullptr;
    engine::Text* m_pText_1 = nullptr;
    engine::Text* m_pText_2 = nullptr;
    std::array<engine::ImageView*, LeagueTaskIcon::kStars> m_stars{};
};
