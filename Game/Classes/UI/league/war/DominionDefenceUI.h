#pragma once

#include "UI/framework/dialog/IUniqueDialog.h"
#include "UI/league/war/LeagueWarRallyListTableViewSource.h"
#include "config/enums/MarchType.h"

#include <cstdint>

class LeagueDominionInfoCell;
struct CMSG_SYNC_DOMINION_DEFEND_INFO;
struct CMSG_SYNC_DOMINION_DEFEND_VERSION;
struct CMSG_SYNC_DOMINION_DETAIL_INFO;
struct CMSG_SYNC_DOMINION_SIMPLE_BATTLE_INFO;
namespace engine {
class Text;
}

/// The garrison of a territory of the player's league: who stands there with which heroes, under the territory's
/// garrison row. The player stations heroes there, calls his own marches home and, as an officer or the
/// territory's office holder, sends other members' marches home.
class DominionDefenceUI : public IUniqueDialog<DominionDefenceUI>, public LeagueWarRallyListTableViewSource {
public:
    struct ShowData {
        uint32_t dominionId = 0;
    };

    /// The march kind of heroes stationed in a territory.
    static constexpr int kGarrisonMarch = static_cast<int>(EMarchType::StationInDominion);

    DominionDefenceUI();
    ~DominionDefenceUI() override;

    const char* getUIFilePath() const override { return "ui/guild_defheroinfo.csb"; }
    void initData(const ShowData& data);

    uint32_t getHostID() const { return m_dominionId; }
    bool isDeletable(PlayerInfo& row, unsigned serverTime) override;

    void onSyncSimpleData(const CMSG_SYNC_DOMINION_SIMPLE_BATTLE_INFO& message);
    void refreshData(const CMSG_SYNC_DOMINION_DEFEND_INFO& message);
    void onBtnDefender();
    void onBtnCancel();

    /// Whether the player may send others' marches home from the garrison of that territory: an officer may, and so
    /// may whoever holds an office of that territory.
    static bool hasGarrisonPermission(uint32_t dominionId);
    /// The rows of a garrison list: the player's own entries first, then the others, each in the list's order.
    static std::vector<PlayerInfo> garrisonRows(const CMSG_SYNC_DOMINION_DEFEND_INFO& message, uint64_t self);

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr&) override;
    void initControls() override;

private:
    void onSyncDetail(const CMSG_SYNC_DOMINION_DETAIL_INFO& message);
    void onVersion(const CMSG_SYNC_DOMINION_DEFEND_VERSION& message);
    void onLeagueEvent(int event);
    void removeMarch(LeagueWarRallyPlayerCell* cell);
    void askForGarrison() const;
    static void focusOn(uint32_t dominionId);
    void showHeroCount();

    uint32_t m_dominionId = 0;
    uint32_t m_garrisonDominionId = 0;
    uint32_t m_garrisonVersion = 0;
    uint16_t m_heroCount = 0;
    uint16_t m_heroLimit = 0;

    engine::Node* m_pNodeInfo = nullptr;
    engine::Node* m_pPanelMarchInfo = nullptr;
    engine::Node* m_pListViewAll = nullptr;
    engine::Node* m_pButtonDefheroinfo = nullptr;
    engine::Node* m_pButton_1 = nullptr;
    engine::Node* m_pButton_2 = nullptr;
    engine::Text* m_pTextMarchPlayerNum = nullptr;
    engine::Text* m_pTextMrachLeaderName = nullptr;
    engine::Text* m_pTextMarchNum = nullptr;
    LeagueDominionInfoCell* m_summary = nullptr;
};
