#pragma once

#include "UI/framework/TabBar.h"
#include "UI/framework/component/CellTemplate.h"
#include "UI/framework/dialog/IUniqueDialog.h"
#include "net/messages/league.h"

#include <vector>

class SimpleTable;
struct ClientLeagueInviteInfo;

/// One league of the search list: its banner, names, leader, language, members and power, and a button to join.
class LeagueInfoCell : public CellTemplate<LeagueInfoCell> {
public:
    const char* getFilePath() const override { return "ui/alliance_create_list_1.csb"; }
    void initData(const SLeagueInfo& league);

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr&) override;

private:
    engine::Node* m_pImageMark = nullptr;
    engine::Node* m_pLayerPowerLimit = nullptr;
    engine::Text* m_pTextGuild_Name = nullptr;
    engine::Text* m_pTextPresident = nullptr;
    engine::ImageView* m_pImageCountry = nullptr;
    engine::Text* m_pTextCountry_Name = nullptr;
    engine::Text* m_pTextPopulation_num = nullptr;
    engine::Text* m_pTextAtk = nullptr;
    engine::Text* m_pTextAttack_need = nullptr;
    engine::Button* m_pBtnJoin = nullptr;
    engine::Text* m_pTextClosed = nullptr;
};

/// One invitation that the player has received, to accept, refuse or open.
class LeagueJoinInviteCell : public CellTemplate<LeagueJoinInviteCell> {
public:
    static LeagueJoinInviteCell* create(const ClientLeagueInviteInfo& invite, int index);
    const char* getFilePath() const override { return "ui/alliance_create_invite_2.csb"; }
    void initData(const ClientLeagueInviteInfo& invite);
    /// Opens the invitation.
    void onClick();

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr&) override;

private:
    void answer(bool accept);

    uint64_t m_leagueId = 0;
    int m_index = 0;
    engine::Node* m_pImgPoint = nullptr;
    engine::Button* m_pBtnIn = nullptr;
    engine::Button* m_pBtnRefuse = nullptr;
};

/// Where a player without a league finds one, creates one or answers invitations.
class LeagueJoinSearchUI : public IUniqueDialog<LeagueJoinSearchUI> {
public:
    LeagueJoinSearchUI();
    ~LeagueJoinSearchUI() override;

    /// The leagues a search keeps, over all its pages: far more than a player scrolls through. The page that
    /// reaches the number counts as the last.
    static constexpr size_t kMostLeagues = 1'000;

    const char* getUIFilePath() const override { return "ui/alliance_create_1.csb"; }
    /// Runs on every show.
    void initData();
    /// An invitation has come: its row joins the others, which stay as they are. Null when it was too old to keep.
    void showAddedInvitation(const ClientLeagueInviteInfo* invite);
    /// The badge of unanswered invitations.
    void refreshInviteData();
    /// Starts a search afresh; nothing while a request is on its way.
    void doSearch(const std::string& text);
    void onCreateBtnClicked();

    /// "_leaguecell" is the row of the first league that takes players at once, or of the first league; it may come
    /// only with the first page.
    bool getWidgetAsync(const std::string& name, const WidgetCallback& callback) override;

    const std::vector<SLeagueInfo>& leagues() const { return m_leagues; }

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr&) override;
    void initControls() override;

private:
    enum class Tab { Find, Invite, Create };
    struct TabRow {
        const char* button;
        const char* highlight;
        const char* page;
        Tab tab;
    };

    void selectTab(const TabRow& tab);
    void showPage(const TabRow& tab);
    void fillRow(LeagueInfoCell& cell, int index);
    void onSyncLeagueInfo(const CMSG_RESP_LEAGUE_INFO_LIST& message);
    void onNotifyLeagueInfo(const CMSG_NOTIFY_OWNER_LEAGUE_INFO& message);
    void onError(const CMSG_LEAGUE_ERROR& message);
    void answerWidgetRequest();
    void rebuildInvitations();
    void addInvitationRow(const ClientLeagueInviteInfo& invite, int index);
    void showCost();
    void waitForList();

    std::vector<SLeagueInfo> m_leagues;
    uint16_t m_page = 0;
    bool m_reset = false;
    bool m_lastPage = false;
    bool m_inFlight = false;
    uint8_t m_newcomer = 0;
    WidgetCallback m_pendingWidget;
    SimpleTable* m_table = nullptr;

    TabBar<TabRow> m_tabBar;
    std::vector<engine::Node*> m_pages;
    engine::Text* m_pTextCreate = nullptr;
    engine::Text* m_pTextCreate_gold = nullptr;
    engine::TextField* m_pTextField = nullptr;
    engine::Widget* m_pList = nullptr;
    /// Said over the list when a search found no league.
    engine::Text* m_pTextNoLeague = nullptr;
    engine::TextField* m_pTextField_One = nullptr;
    engine::TextField* m_pTextField_Two = nullptr;
    engine::Button* m_pBtnCreate = nullptr;
    engine::Node* m_pImgPoint = nullptr;
    engine::Text* m_pTextNum = nullptr;
    engine::ListView* m_pListInvite = nullptr;
};
