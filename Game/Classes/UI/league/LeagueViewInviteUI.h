#pragma once

#include "UI/framework/dialog/IUniqueDialog.h"
#include "data/league/LeagueRecords.h"

/// One invitation that the player has received, laid out as a letter, with buttons to accept or refuse it.
/// Opening it marks it read.
class LeagueViewInviteUI : public IUniqueDialog<LeagueViewInviteUI> {
public:
    struct ShowData {
        /// The invitation is looked up by its league id each time it is used, as the list may change under it.
        uint64_t leagueId = 0;
    };

    const char* getUIFilePath() const override { return "ui/alliance_mail.csb"; }
    using IUniqueDialog::initData;
    void initData(const ShowData& data);
    void updateButtonText();

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr&) override;

private:
    /// The invitation as the manager holds it now, or the copy taken at the last look when it is gone.
    const ClientLeagueInviteInfo& invitation();
    void answer(bool accept);

    ClientLeagueInviteInfo m_invite;
    engine::Node* m_pImageMark = nullptr;
    engine::Text* m_pTextGuild_Name = nullptr;
    engine::Text* m_pTextPresident = nullptr;
    engine::ImageView* m_pImageCountry = nullptr;
    engine::Text* m_pTextCountry_Name = nullptr;
    engine::Text* m_pTextPopulation_num = nullptr;
    engine::Text* m_pTextAtk = nullptr;
    engine::Text* m_pTextInfo = nullptr;
    engine::Text* m_pTextLeagueInfo = nullptr;
    engine::Text* m_pTextTime = nullptr;
    engine::Text* m_pTextDesc = nullptr;
    engine::Button* m_pBtnJoin = nullptr;
    engine::Button* m_pBtnDeny = nullptr;
};
