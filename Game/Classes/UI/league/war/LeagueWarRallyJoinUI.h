#pragma once

#include "UI/framework/dialog/IUniqueDialog.h"
#include "UI/league/war/LeagueWarRallyListTableViewSource.h"
#include "data/league/LeagueRecords.h"

#include <cstdint>
#include <vector>

struct CMSG_RESPONSE_BUILDUP_BATTLE_MOVE_TIME;
struct CMSG_SYNC_DEFEND_HERO_INFO;
struct CMSG_SYNC_DOMINION_DETAIL_INFO;

/// One rally from the player's side: the target, the side's players as a rally list, the gathering and marching
/// countdowns, and the side's actions: join with heroes, leave or recall, remove another's heroes (the leader,
/// while gathering), speed the player's own march up, sort the list and see all the side's heroes.
class LeagueWarRallyJoinUI : public IUniqueDialog<LeagueWarRallyJoinUI>, public LeagueWarRallyListTableViewSource {
public:
    struct ShowData {
        uint64_t rallyId = 0;
    };

    static constexpr const char* SC_UI_FILE_PATH = "ui/guild_joinmass.csb";

    const char* getUIFilePath() const override { return SC_UI_FILE_PATH; }
    void initData(const ShowData& data);

    void refreshBattleInfo(const ClientLeagueBuildupBattleSyncInfo* rally);
    void reqBattleTime();
    void doJoinRally(float distance, uint64_t id);
    void doExitRally(uint64_t rallyId);
    void onSortBtnClicked(engine::Widget* sender);
    void onSync(const CMSG_SYNC_DOMINION_DETAIL_INFO& detail);

    bool isDeletable(PlayerInfo& row, unsigned serverTime) override;
    bool isLeader(int rowIndex) override { return rowIndex == 0; }
    int getListSortOrder() override;

    uint64_t getRallyId() const { return m_rallyId; }
    /// The side's hero limit less its heroes, as last drawn.
    int getFreePlaces() const { return m_freePlaces; }

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr& onClickPtr) override;
    void initControls() override;

private:
    void onMoveTime(const CMSG_RESPONSE_BUILDUP_BATTLE_MOVE_TIME& message);
    void onDefendHeroes(const CMSG_SYNC_DEFEND_HERO_INFO& message);
    void removeContribution(LeagueWarRallyPlayerCell* cell);
    void runPhase(const char* textId, uint32_t left, uint32_t full);
    void showTargetPanel(const ClientLeagueBuildupBattleSyncInfo& rally, int attackHeroes, int defenceHeroes);
    void showButtons(const ClientLeagueBuildupBattleSyncInfo& rally, bool selfOnSide, int attackHeroes,
                     int defenceHeroes);
    static void recall(uint64_t targetId);
    /// The first of the player's marches aimed at the player or territory; 0 for none.
    static uint64_t ownMarchTo(uint64_t targetId);

    uint64_t m_rallyId = 0;
    ClientLeagueBuildupBattleSyncInfo m_rally;
    EDefendType m_kind = EDefendType::Castle;
    bool m_playerTarget = true;
    uint64_t m_firstDefenderId = 0;
    uint32_t m_lastStatus = 0;
    int m_freePlaces = 0;

    engine::Node* m_pLayerAtk = nullptr;
    engine::Node* m_pLayerDef = nullptr;
    engine::Node* m_pLayerDom = nullptr;
    engine::Node* m_pLayerPlayer = nullptr;
    engine::Text* m_pTextWarTitle = nullptr;
    engine::LoadingBar* m_pBarTime = nullptr;
    engine::Text* m_pTextTime = nullptr;
    engine::Text* m_pTextMrachLeaderName = nullptr;
    engine::Text* m_pTextMarchPlayerNum = nullptr;
    engine::Text* m_pTextMarchNum = nullptr;
    engine::Button* m_pButtonDown = nullptr;
    engine::Button* m_pButtonUp = nullptr;
    engine::ImageView* m_pImgDom = nullptr;
    engine::ImageView* m_pImgDomLvIcon = nullptr;
    engine::Text* m_pTextDomName = nullptr;
    engine::Text* m_pTextDomCoord = nullptr;
    engine::Text* m_pTextDomTeamNum = nullptr;
    engine::Text* m_pTextDomOfficeNum = nullptr;
    engine::ImageView* m_pImgPlayerFace = nullptr;
    engine::ImageView* m_pImgPlayerCastle = nullptr;
    engine::Text* m_pTextTargetName = nullptr;
    engine::Text* m_pTextTargetCoord = nullptr;
    engine::Text* m_pTextTargetPower = nullptr;
    engine::Text* m_pTextTargetLeaguePower = nullptr;
    engine::Text* m_pTextTargetMarchNum = nullptr;
    engine::Text* m_pTextTargetHeroNum = nullptr;
    engine::Button* m_pButtonAtkin = nullptr;
    engine::Button* m_pButtonAtkout = nullptr;
    engine::Button* m_pButtonDefin = nullptr;
    engine::Button* m_pButtonDefout = nullptr;
    engine::Node* m_pListViewAll = nullptr;
};
