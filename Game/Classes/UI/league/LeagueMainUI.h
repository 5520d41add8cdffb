#pragma once

#include "UI/framework/dialog/IUniqueDialog.h"
#include "UI/framework/reader/LayoutTexts.h"
#include "UI/league/LeagueBaseInfoUI.h"
#include "data/league/LeagueHelpDataListener.h"

struct CMSG_SYNC_OWNER_LEAGUE_QUEST_INFO;

/// The league's home screen, for a player in a league: the league's panel, the newest line of its log, who is
/// online, badges of help, applicants and wars, and a button for each league feature.
class LeagueMainUI : public IUniqueDialog<LeagueMainUI>, public LeagueHelpDataListener, public LeagueBaseInfoUI {
public:
    LeagueMainUI();
    ~LeagueMainUI() override;

    const char* getUIFilePath() const override { return "ui/alliance_main.csb"; }
    void initData();

    /// Shows the newest entry of the event log.
    void updateLeagueScroll();
    void updateBattleCount();
    void updateHelpNum();
    void updateInviteNum();
    void updateRecruitNum(const CMSG_SYNC_OWNER_LEAGUE_QUEST_INFO& quest);
    void onHelpDataChange() override { updateHelpNum(); }
    void onClickUnion();

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr&) override;
    void initControls() override;

private:
    void onClickWar();
    void onClickTech();
    void onClickShop();
    void onClickHelp();
    void onClickProp();
    void onClickQuests();
    void onClickMail();
    void onClickInvite();
    void onClickMember();
    void onClickFighting();
    void onClickManage();
    void onClickLog();

    engine::Text* m_pTextAnnouncement = nullptr;
    engine::Node* m_pImageNumWar = nullptr;
    engine::Text* m_pTextWar = nullptr;
    engine::Node* m_pImageNumTech = nullptr;
    engine::Node* m_pImageNumShop = nullptr;
    engine::Node* m_pImageNumHelp = nullptr;
    engine::Text* m_pTextHelp = nullptr;
    engine::Node* m_pImageNumProp = nullptr;
    engine::Node* m_pImgCircle = nullptr;
    engine::Text* m_pTextCircle = nullptr;
    engine::Node* m_pImageSolicitation_order = nullptr;
    UITextInfo m_online;
};
