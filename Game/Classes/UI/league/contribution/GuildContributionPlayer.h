/*
 * Serves as the member row of the ranking table, which reuses its cells. The owner sets the
 * callback when it makes the row and calls setRankInfo each time the row gets a member; from then
 * on clicks concern that member. The row does not remember whether it is open: the owner passes
 * that in with each fill and learns of a change through the callback.
 */
#pragma once

#include "UI/framework/component/CellTemplate.h"
#include "UI/league/contribution/GuildContributionRules.h"

#include <array>
#include <functional>

namespace engine {
class ImageView;
class Text;
} // namespace engine

/// A member's row of the contribution ranking: place, portrait, name, level, power, office and the ranked figure,
/// with the control that opens the member's detail row.
class GuildContributionPlayer : public CellTemplate<GuildContributionPlayer> {
public:
    using Callback = std::function<void(uint64_t playerId, bool open)>;

    const char* getFilePath() const override { return "ui/contribution_leaderboard_list_1.csb"; }
    void setCallback(Callback callback) { m_callback = std::move(callback); }
    void setRankInfo(const GuildContributInfo& entry, int rank, GuildContributRankType type,
                     GuildContributRankTimelimit period, bool open);
    void onShowExInfo(bool open);
    uint64_t playerId() const { return m_playerId; }

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr&) override;

private:
    void openMember() const;

    engine::ImageView* m_pImageExpansion = nullptr;
    engine::ImageView* m_pImageCollapse = nullptr;
    engine::Node* m_pImgHi = nullptr;
    engine::Node* m_pImgMy = nullptr;
    // The size must equal kMedals in the source file, whose loops index this array.
    std::array<engine::Node*, 3> m_medals{};
    engine::ImageView* m_pImgCompetence = nullptr;
    engine::ImageView* m_pImageRanking = nullptr;
    engine::ImageView* m_pPortrait = nullptr;
    engine::Text* m_pTextOffice = nullptr;
    engine::Text* m_pTextContribution = nullptr;
    engine::Text* m_pName = nullptr;
    engine::Text* m_pTextHeroLv = nullptr;
    engine::Text* m_pPower = nullptr;
    engine::Text* m_pBitmapFontLabel = nullptr;
    // In the order of the SavedText enum in the source file.
    std::array<std::string, 5> m_textIds;
    Callback m_callback;
    // 0 until the first setRankInfo.
    uint64_t m_playerId = 0;
};
