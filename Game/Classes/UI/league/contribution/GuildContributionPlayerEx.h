#pragma once

#include "UI/framework/component/CellTemplate.h"
#include "UI/league/contribution/GuildContributionRules.h"

#include <array>
#include <string>

namespace engine {
class Text;
}

/// A member's detail row: his war and resource figures of the period, and their shares of both together.
class GuildContributionPlayerEx : public CellTemplate<GuildContributionPlayerEx> {
public:
    const char* getFilePath() const override { return "ui/contribution_leaderboard_list_4.csb"; }
    void setRankInfo(const GuildContributInfo& entry, GuildContributRankType type, GuildContributRankTimelimit period);

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr&) override;

private:
    std::array<engine::Text*, 4> m_texts{};
    std::array<std::string, 4> m_textIds;
};
