#pragma once

#include "Engine/core/Object.h"
#include "UI/league/war/LeagueWarRallyPlayerCell.h"

#include <cstdint>
#include <vector>

class LeagueWarSpeedUpCell;
namespace engine {
class Node;
class TableView;
class Widget;
} // namespace engine

/// The list of players who bring heroes to one league action: a rally, a territory's or a member's defenders, the
/// reinforcements in an embassy. It sorts the players by their heroes' average battle value, puts the player's own
/// rows first, opens a row into one row per hero on a tap and, under the player's own march, a speed-up row. Cells
/// come from three pools, "player", "playerWithTime" and "hero", and reloads keep the scroll position.
///
/// A derived list answers `isDeletable`, sets the flags and callbacks and hands over its players with `initList`.
class LeagueWarRallyListLogic {
public:
    using PlayerInfo = LeagueWarRallyPlayerCell::PlayerInfo;
    using Callback = LeagueWarRallyPlayerCell::Callback;

    /// 1 sorts by ascending average battle value; any other value by descending.
    static constexpr int kAscending = 1;

    LeagueWarRallyListLogic();
    virtual ~LeagueWarRallyListLogic();
    LeagueWarRallyListLogic(const LeagueWarRallyListLogic&) = delete;
    LeagueWarRallyListLogic& operator=(const LeagueWarRallyListLogic&) = delete;

    virtual int getListSortOrder() { return 0; }
    /// Whether the row shows its remove button.
    virtual bool isDeletable(PlayerInfo& row, unsigned serverTime) = 0;
    virtual bool isLeader([[maybe_unused]] int rowIndex) { return false; }

    /// Rebuilds the rows from the records, without reloading the table.
    void initList(const std::vector<PlayerInfo>& records);
    /// Takes only the player and his heroes.
    void initList(const std::vector<SLeagueBattlePlayerInfo>& records);
    /// Takes the march's queue and arrival too.
    void initList(const std::vector<SLeagueBattlePlayerInfoEx>& records);

    void reloadTableView();
    /// Also installs the default speed-up behaviour when no speed-up callback is set.
    void setHostTableView(engine::TableView* table);
    engine::TableView* getHostTableView() const { return m_hostTable; }

    /// Player rows, the speed-up row and the hero rows of open players.
    int getCellCount() const;
    /// The node of a row, or null. Without `fill` the node is only measured and stays in its pool.
    engine::Node* getCellAtIdx(int index, bool fill);
    /// Takes a cell back into its pool; answers true.
    bool recycleCell(engine::Node* node);
    void initPlayerCell(LeagueWarRallyPlayerCell* cell);

    const std::vector<PlayerInfo>& getRows() const { return m_rows; }
    std::vector<PlayerInfo>& getRows() { return m_rows; }
    LeagueWarSpeedUpCell* getSpeedUpCell() const { return m_speedUpCell.get(); }
    uint64_t getSpeedUpMarchId() const { return m_speedUpMarchId; }
    uint16_t getSpeedUpQueueId() const { return m_speedUpQueueId; }
    /// Opens the speed-up row under the player's march with that queue.
    void setSpeedUpTarget(uint64_t marchId, uint16_t queueId);

    void setDeleteCallback(Callback callback) { m_onDelete = std::move(callback); }
    void setSpeedUpCallback(Callback callback) { m_onSpeedUp = std::move(callback); }
    /// When the gathering ends, in server seconds; 0 for a list that is no rally.
    void setRallyTime(uint32_t time) { m_rallyTime = time; }
    uint32_t getRallyTime() const { return m_rallyTime; }
    void setAttack(bool attack) { m_attack = attack; }
    bool isAttack() const { return m_attack; }
    void setOwner(bool owner) { m_owner = owner; }
    bool isOwner() const { return m_owner; }
    void setMayRemoveOthers(bool may) { m_mayRemoveOthers = may; }
    bool mayRemoveOthers() const { return m_mayRemoveOthers; }

protected:
    void onListCompelete();
    bool calcAvgBattleValue(PlayerInfo& row);
    /// Gives a row of the player's that lists no heroes the player's heroes who are at home.
    void addSelfHero(PlayerInfo& row);

private:
    /// What one index of the list addresses.
    struct Item {
        enum Kind { None, Player, SpeedUp, Hero };
        Kind kind = None;
        int row = 0;
        int hero = 0;
    };

    void buildRows(std::vector<PlayerInfo> records);
    Item itemAt(int index) const;
    /// The default speed-up behaviour: opens or closes the row under a march that is still moving.
    void toggleSpeedUp(LeagueWarRallyPlayerCell* cell);
    void onRowTapped(LeagueWarRallyPlayerCell* cell);

    Callback m_onDelete;
    Callback m_onSpeedUp;
    uint32_t m_rallyTime = 0;
    bool m_attack = false;
    bool m_owner = false;
    bool m_mayRemoveOthers = false;

    engine::Ref<LeagueWarSpeedUpCell> m_speedUpCell;
    uint64_t m_speedUpMarchId = 0;
    uint16_t m_speedUpQueueId = 0;

    std::vector<engine::Ref<LeagueWarRallyPlayerCell>> m_playerPool;
    std::vector<engine::Ref<LeagueWarRallyPlayerCell>> m_playerWithTimePool;
    std::vector<engine::Ref<engine::Node>> m_heroPool;
    std::vector<PlayerInfo> m_ownRows;
    std::vector<PlayerInfo> m_otherRows;
    std::vector<PlayerInfo> m_rows;
    engine::WeakRef<engine::TableView> m_hostTable;
};
