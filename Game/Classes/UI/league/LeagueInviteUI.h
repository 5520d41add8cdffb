#pragma once

#include "UI/framework/component/IBaseUIComponent.h"
#include "UI/framework/dialog/IUniqueDialog.h"
#include "net/messages/league.h"

#include <vector>

class SimpleTable;

/// One player whom the league may invite.
class LeagueInviteUICell : public IBaseUIComponent {
public:
    static LeagueInviteUICell* create();
    static LeagueInviteUICell* create(const SLeagueInvitePlayerInfo& player);
    void initInfo(const SLeagueInvitePlayerInfo& player);
    void onCellClicked(uint64_t playerId, const std::string& name);

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr&) override;

private:
    uint64_t m_playerId = 0;
};

/// Lists players without a league, page by page as the list is scrolled, to invite one by one or all at once, and
/// offers a paid announcement of the league's invitation.
class LeagueInviteUI : public IUniqueDialog<LeagueInviteUI> {
public:
    const char* getUIFilePath() const override { return "ui/alliance_invite.csb"; }
    void initData();
    void onMainPlayerAttrChange(AttributeNumber attribute) override;

    void doSearch(const std::string& text);
    void reqNextResult();
    void removePlayer(uint64_t playerId);

    const std::vector<SLeagueInvitePlayerInfo>& candidates() const { return m_players; }

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr&) override;
    void initControls() override;

private:
    void onRespLeagueInviteList(const CMSG_RESP_LEAGUE_INVITE_LIST& message);
    void updateList();
    void inviteAll();
    void announce();

    std::vector<SLeagueInvitePlayerInfo> m_players;
    std::string m_searchText;
    uint64_t m_lastPlayerId = 0;
    bool m_busy = true;
    engine::TextField* m_pTextField = nullptr;
    /// Only the rows in view exist; the last one built asks for the next page, as the bottom of the list does.
    SimpleTable* m_table = nullptr;
    engine::Text* m_pTextGold = nullptr;
    engine::Button* m_pBtnAnnouncement = nullptr;
};
