#pragma once

#include "UI/framework/dialog/IUniqueDialog.h"
#include "UI/league/LeagueBaseInfoUI.h"
#include "net/messages/rank.h"

#include <vector>

/// The league's management menu: the league's panel over entries for its settings, banner, power ranking, card,
/// the members' contributions and leaving. While it is open every ranking reply opens the ranking.
class LeagueManageUI : public IUniqueDialog<LeagueManageUI>, public LeagueBaseInfoUI {
public:
    LeagueManageUI();
    ~LeagueManageUI() override;

    const char* getUIFilePath() const override { return "ui/alliance_management.csb"; }
    void initData();

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr&) override;
    void initControls() override;

private:
    void onClickRanking();
    void onClickInformation();
    void onClickContribution();
    void onClickExit();
    void onRankInfo(const CMSG_RANK_INFO_RETURN& message);

    engine::Widget* m_pBtnSet = nullptr;
    engine::Node* m_pImageSet = nullptr;
    engine::Widget* m_pBtnBanner = nullptr;
    engine::Node* m_pImageBtnBanner = nullptr;
};

/// The places of a ranking as the menu shows them: the donations sorted, greatest first, with the player's own
/// place found among them; other rankings as the server sent them.
struct LeagueRankShow {
    std::vector<RankInfo> places;
    int32_t ownPosition = 0;
    const char* titleId = "rank_info_btn_leaguepower";
};
LeagueRankShow leagueRankShow(const CMSG_RANK_INFO_RETURN& message, uint64_t playerId);
