#pragma once

#include "UI/framework/dialog/IUniqueDialog.h"
#include "UI/league/member/LeagueMemberBaseUI.h"
#include "net/messages/leagueMembers.h"

#include <cstdint>

/// The members of another league, by rank, as the server lists them: every rank open, nothing to tick, and a tap
/// on a member offers only to write to him.
class LeagueOtherMemberUI : public IUniqueDialog<LeagueOtherMemberUI>, public LeagueMemberBaseUI {
public:
    struct ShowData {
        uint64_t leagueId = 0;
    };

    /// Opens the dialog for the league and asks the server for its members.
    static bool showUI(bool flag, const ShowData& data);

    const char* getUIFilePath() const override { return getUIFile(); }
    using IUniqueDialog::initData;
    void initData(const ShowData& data) { m_leagueId = data.leagueId; }
    void refreshData(const CMSG_SYNC_OTHER_LEAGUE_MEMBER& reply);

    /// The league that the next reply is shown for.
    uint64_t leagueId() const { return m_leagueId; }
    /// Indexed by a rank's bit.
    const std::vector<std::string>& rankNames() const { return m_rankNames; }

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr&) override;
    void initControls() override;
    void onMemberClicked(engine::Widget* sender, const SLeagueMemberSynInfo* member) override;
    void updateCellStatus() override;

private:
    uint64_t m_leagueId = 0;
    CMSG_SYNC_OTHER_LEAGUE_MEMBER m_reply;
    std::vector<std::string> m_rankNames;
};
