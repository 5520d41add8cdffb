#pragma once

#include "UI/framework/dialog/IUniqueDialog.h"
#include "net/messages/league.h"

/// The card of a league: banner, names, leader, language, members, power and declaration, and buttons to apply,
/// write to the leader, see the members and open the board. Shown with a record it fills at once; shown without
/// one it keeps what it shows until the server's reply.
class LeagueInfoUI : public IUniqueDialog<LeagueInfoUI> {
public:
    struct ShowData {
        SLeagueInfo league;
    };

    const char* getUIFilePath() const override { return "ui/alliance_information.csb"; }
    using IUniqueDialog::initData;
    void initData(const ShowData& data);

    uint64_t shownLeagueId() const { return m_leagueId; }

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr&) override;
    void initControls() override;

private:
    void apply();
    void editDeclaration();
    void onSyncOtherLeague(const CMSG_SYNC_OTHER_LEAGUE_INFO& message);

    uint64_t m_leagueId = 0;
    engine::Node* m_pImageMark = nullptr;
    engine::Text* m_pTextGuild = nullptr;
    engine::ImageView* m_pImageCountry = nullptr;
    engine::Text* m_pTextCountry_Name = nullptr;
    engine::Text* m_pTextPopulation_num = nullptr;
    engine::Text* m_pTextAtk = nullptr;
    engine::Text* m_pTextPresident = nullptr;
    engine::Text* m_pTextDecl = nullptr;
    engine::Text* m_pTextJoinNote = nullptr;
    engine::Button* m_pBtnApplication = nullptr;
    engine::Button* m_pBtnContact = nullptr;
    engine::Button* m_pBtnMember = nullptr;
    engine::Button* m_pBtnMessage = nullptr;
    engine::Widget* m_pLayerModify = nullptr;
};

/// Whether a league's card offers to apply: to a player in no league, when the league takes applications and the
/// player's power is enough.
bool canApplyTo(const SLeagueInfo& league, bool selfInLeague, int64_t playerPower);

/// What the card says of joining a league: how its button lets the player in, or why it offers none. The power
/// asked and the player's fill the note that his falls short.
struct LeagueJoinNote {
    const char* textId = "";
    int64_t need = 0;
    int64_t have = 0;
};
LeagueJoinNote joinNoteFor(const SLeagueInfo& league, bool selfInLeague, uint64_t ownLeagueId, int64_t playerPower);
