/*
 * Turns a rally's player records into the cells of one scrolling table, with the player's own rows
 * first and the others after them. Each initList overload ends in buildRows, which carries state
 * over from the last build, sorts both groups and leaves the result in m_rows. The table then asks
 * for a count and for cells by flat index, and itemAt translates that index into a row, a hero
 * beneath an expanded row, or the single speed-up cell. Player and hero cells cycle between pools
 * and the table through getCellAtIdx and recycleCell. Taps change m_rows or the speed-up target
 * and then call reloadTableView, since either change shifts the flat indices.
 */
#include "UI/league/war/LeagueWarRallyListLogic.h"

#include "Engine/widgets/TableView.h"
#include "UI/common/hero/HeroCellTemplate.h"
#include "UI/framework/lists/BaseTableViewDataSource.h"
#include "UI/framework/touch/CUIScrollViewTouchWrapper.h"
#include "UI/league/war/LeagueWarSpeedUpCell.h"
#include "base/SSTimer.h"
#include "data/hero/ClientHeroInfo.h"
#include "data/hero/HeroDataManager.h"
#include "data/march/OwnMarchManager.h"
#include "data/player/PlayerUser.h"
#include "map/world/RurerevMap.h"

#include <algorithm>

namespace {

// These names are set on the cells as they are created, and recycleCell reads them to choose the
// pool a cell goes back to.
constexpr const char* kPlayerPool = "player";
constexpr const char* kPlayerWithTimePool = "playerWithTime";
constexpr const char* kHeroPool = "hero";
constexpr int kHeroCellTag = 52753;

uint64_t mainPlayerId()
{
    return static_cast<uint64_t>(GetMainPlayer()->getJovID());
}

// Copies just the base part, so queueId and the times keep their defaults; buildRows can then fill
// the times from the previous build.
LeagueWarRallyListLogic::PlayerInfo rowOf(const SLeagueBattlePlayerInfo& record)
{
    LeagueWarRallyListLogic::PlayerInfo row;
    static_cast<SLeagueBattlePlayerInfo&>(row) = record;
    return row;
}

LeagueWarRallyListLogic::PlayerInfo rowOf(const SLeagueBattlePlayerInfoEx& record)
{
    LeagueWarRallyListLogic::PlayerInfo row = rowOf(static_cast<const SLeagueBattlePlayerInfo&>(record));
    row.queueId = record.queueId;
    row.arrivalTime = record.arrivalTime;
    return row;
}

// Overload resolution on Record picks the matching rowOf. The extended record would also convert
// to the plain one, but its exact match wins, so queueId and arrivalTime are kept.
template <class Record>
std::vector<LeagueWarRallyListLogic::PlayerInfo> rowsOf(const std::vector<Record>& records)
{
    std::vector<LeagueWarRallyListLogic::PlayerInfo> rows;
    rows.reserve(records.size());
    for (const Record& record : records)
        rows.push_back(rowOf(record));
    return rows;
}

} // namespace

LeagueWarRallyListLogic::LeagueWarRallyListLogic() = default;
LeagueWarRallyListLogic::~LeagueWarRallyListLogic() = default;

void LeagueWarRallyListLogic::initList(const std::vector<PlayerInfo>& records)
{
    buildRows(records);
}

void LeagueWarRallyListLogic::initList(const std::vector<SLeagueBattlePlayerInfo>& records)
{
    buildRows(rowsOf(records));
}

void LeagueWarRallyListLogic::initList(const std::vector<SLeagueBattlePlayerInfoEx>& records)
{
    buildRows(rowsOf(records));
}

// Takes the records by value, so a caller may even pass m_rows, which is emptied here. Averages
// are worked out after heroes are filled in and before onListCompelete, because the sort compares
// them.
void LeagueWarRallyListLogic::buildRows(std::vector<PlayerInfo> records)
{
    m_ownRows.clear();
    m_otherRows.clear();
    const std::vector<PlayerInfo> previous = std::move(m_rows);
    m_rows.clear();
    // The first record names the leader. The id is read before the rows are split and sorted, as
    // its position is lost afterwards.
    const uint64_t leaderId = records.empty() ? 0 : records.front().playerId;
    const uint64_t self = mainPlayerId();
    bool leaderMarked = false;

    const auto take = [&](PlayerInfo row, std::vector<PlayerInfo>& into) {
        const auto old = std::find_if(previous.begin(), previous.end(),
                                      [&](const PlayerInfo& p) { return p.playerId == row.playerId; });
        // Matching is by player id. Keeping the expanded flag means a refresh does not fold the
        // rows that are open.
        if (old != previous.end()) {
            // Times the record brings are newer than those of the last build.
            if (row.arrivalTime == 0 && row.startTime == 0) {
                row.arrivalTime = old->arrivalTime;
                row.startTime = old->startTime;
            }
            row.expanded = old->expanded;
        }
        // One player can have several rows; the flag stops the mark after the first of them.
        if (!leaderMarked && row.playerId == leaderId) {
            row.leader = true;
            leaderMarked = true;
        }
        into.push_back(std::move(row));
    };

    for (const PlayerInfo& record : records)
        if (record.playerId == self) {
            take(record, m_ownRows);
            addSelfHero(m_ownRows.back());
        }
    // A group of one needs no ordering, so its average is left as the record gave it.
    if (m_ownRows.size() >= 2)
        for (PlayerInfo& row : m_ownRows)
            calcAvgBattleValue(row);
    for (const PlayerInfo& record : records)
        if (record.playerId != self)
            take(record, m_otherRows);
    if (m_otherRows.size() >= 2)
        for (PlayerInfo& row : m_otherRows)
            calcAvgBattleValue(row);
    onListCompelete();
}

// Merges the two groups into m_rows and empties them. Any sort order other than kAscending sorts
// descending, and the stable sort keeps rows with equal averages in record order.
void LeagueWarRallyListLogic::onListCompelete()
{
    const bool ascending = getListSortOrder() == kAscending;
    const auto order = [ascending](const PlayerInfo& a, const PlayerInfo& b) {
        return ascending ? a.avgBattleValue < b.avgBattleValue : a.avgBattleValue > b.avgBattleValue;
    };
    if (m_ownRows.size() >= 2)
        std::stable_sort(m_ownRows.begin(), m_ownRows.end(), order);
    if (m_otherRows.size() >= 2)
        std::stable_sort(m_otherRows.begin(), m_otherRows.end(), order);
    m_rows = std::move(m_ownRows);
    m_rows.insert(m_rows.end(), m_otherRows.begin(), m_otherRows.end());
    m_ownRows.clear();
    m_otherRows.clear();
}

// A non-zero average from the record is kept, and a row without heroes stays at 0. Integer
// division drops the remainder: powers 300, 500 and 401 give 1201 / 3 = 400. The 64-bit sum keeps
// large 32-bit powers from wrapping.
bool LeagueWarRallyListLogic::calcAvgBattleValue(PlayerInfo& row)
{
    if (row.avgBattleValue == 0 && !row.heroes.empty()) {
        uint64_t sum = 0;
        for (const SMarchArmyInfo& hero : row.heroes)
            sum += hero.power;
        row.avgBattleValue = sum / row.heroes.size();
    }
    return true;
}

// Fills an own row that came without heroes from the local hero data, taking those whose state is
// 0. Power is the hero's own plus that of its soldiers. Heroes already in the record are left
// alone.
void LeagueWarRallyListLogic::addSelfHero(PlayerInfo& row)
{
    if (!row.heroes.empty())
        return;
    const HeroDataManager* heroes = HeroDataManager::singleton();
    for (const int heroId : heroes->getHeroIDSortByLevel()) {
        const ClientHeroInfo* hero = heroes->getHeroInfoByID(heroId);
        if (!hero || hero->state != 0)
            continue;
        const ClientSoldierInfo* soldier = hero->getSoldierInfo();
        row.heroes.push_back({.heroId = static_cast<uint32_t>(heroId),
                              .armyFlag = static_cast<uint8_t>(hero->star),
                              .heroLevel = static_cast<uint16_t>(hero->level),
                              .soldierLevel = static_cast<uint16_t>(soldier->level),
                              .soldierCount = static_cast<uint32_t>(soldier->amount),
                              .maxSoldierCount = static_cast<uint32_t>(soldier->maxAmount),
                              .power = static_cast<uint32_t>(hero->power + hero->getSoldierPower())});
    }
}

// Walks the rows, counting cells until the index is reached. With an own expanded row of two
// heroes that carries the speed-up cell, followed by a collapsed row: 0 is the first row, 1 the
// speed-up cell, 2 and 3 the heroes, 4 the second row. A negative index, or one past the end,
// gives an empty Item.
LeagueWarRallyListLogic::Item LeagueWarRallyListLogic::itemAt(int index) const
{
    if (index < 0)
        return {};
    const uint64_t self = mainPlayerId();
    bool speedUpPlaced = false;
    int at = 0;
    for (int row = 0; row < static_cast<int>(m_rows.size()); ++row) {
        const PlayerInfo& player = m_rows[row];
        if (at++ == index)
            return {.kind = Item::Player, .row = row, .hero = 0};
        // The speed-up cell sits directly under its row, before the heroes, whether or not the row
        // is expanded. It is one shared node, so it is placed at most once.
        if (!speedUpPlaced && m_speedUpMarchId != 0 && m_speedUpCell && player.playerId == self &&
            player.queueId == m_speedUpQueueId) {
            speedUpPlaced = true;
            if (at++ == index)
                return {.kind = Item::SpeedUp, .row = row, .hero = 0};
        }
        if (player.expanded)
            for (int hero = 0; hero < static_cast<int>(player.heroes.size()); ++hero)
                if (at++ == index)
                    return {.kind = Item::Hero, .row = row, .hero = hero};
    }
    return {};
}

// Has to agree with the walk in itemAt. For the example there it gives 2 rows + 2 heroes + 1
// speed-up cell = 5.
int LeagueWarRallyListLogic::getCellCount() const
{
    int count = static_cast<int>(m_rows.size());
    for (const PlayerInfo& row : m_rows)
        if (row.expanded)
            count += static_cast<int>(row.heroes.size());
    return count + (m_speedUpMarchId != 0 ? 1 : 0);
}

// Without fill, a player or hero cell stays in its pool and may still show another row's data.
// With fill, it is loaded and leaves the pool until recycleCell returns it.
engine::Node* LeagueWarRallyListLogic::getCellAtIdx(int index, bool fill)
{
    const Item item = itemAt(index);
    switch (item.kind) {
    case Item::None:
        return nullptr;
    case Item::SpeedUp:
        if (fill)
            m_speedUpCell->initData(m_speedUpMarchId);
        return m_speedUpCell.get();
    case Item::Hero: {
        if (m_heroPool.empty()) {
            auto* wrapper = CUIScrollViewTouchWrapper::create(m_hostTable.get());
            auto* hero = HeroCellTemplate::create();
            hero->setTouchEnabled(false);
            hero->setTag(kHeroCellTag);
            hero->setAnchorPoint({0, 0});
            wrapper->addChild(hero);
            wrapper->setContentSize(hero->getCellSize());
            wrapper->setAnchorPoint({0, 0});
            wrapper->setName(kHeroPool);
            m_heroPool.emplace_back(wrapper);
        }
        if (!fill)
            return m_heroPool.back().get();
        const PlayerInfo& row = m_rows[item.row];
        const SMarchArmyInfo& hero = row.heroes[item.hero];
        std::vector<int> heroIds;
        for (const SMarchArmyInfo& each : row.heroes)
            heroIds.push_back(static_cast<int>(each.heroId));
        if (auto* cell = dynamic_cast<HeroCellTemplate*>(m_heroPool.back()->getChildByTag(kHeroCellTag)))
            cell->setHeroInfo({.heroId = static_cast<int32_t>(hero.heroId),
                               .level = hero.heroLevel,
                               .soldierLevel = hero.soldierLevel,
                               .soldierCount = static_cast<int32_t>(hero.soldierCount),
                               .soldierMax = static_cast<int32_t>(hero.maxSoldierCount),
                               .power = static_cast<int32_t>(hero.power)},
                              static_cast<int64_t>(row.playerId), heroIds);
        // The back of the pool was just filled, so takeFromPool has to hand out that same cell.
        return takeFromPool(m_heroPool);
    }
    case Item::Player: {
        const PlayerInfo& row = m_rows[item.row];
        const uint32_t now = SSTimer::getServerTime();
        // Decides between two kinds of cell. With arrival at 1000, the timed cell is used at 999
        // and the plain one from 1000 on; an arrival time of 0 always gives the plain one.
        const bool onTheWay = now < row.arrivalTime;
        auto& pool = onTheWay ? m_playerWithTimePool : m_playerPool;
        if (pool.empty()) {
            LeagueWarRallyPlayerCell* cell =
                onTheWay ? LeagueWarRallyPlayerCell::createWithTime() : LeagueWarRallyPlayerCell::create();
            cell->setName(onTheWay ? kPlayerWithTimePool : kPlayerPool);
            initPlayerCell(cell);
            pool.emplace_back(cell);
        }
        if (!fill)
            return pool.back().get();
        LeagueWarRallyPlayerCell* cell = pool.back().get();
        // This is the index into m_rows, not the table index, because the tap handlers look the
        // row up with it.
        cell->setIdx(static_cast<uint32_t>(item.row));
        cell->initData(row, m_rallyTime, isDeletable(m_rows[item.row], now), false, m_attack);
        return takeFromPool(pool);
    }
    }
    return nullptr;
}

// Goes by the name given at creation, so a timed cell returns to the timed pool even if its march
// has arrived since. Nodes with other names are ignored.
bool LeagueWarRallyListLogic::recycleCell(engine::Node* node)
{
    if (!node)
        return true;
    const std::string& name = node->getName();
    if (name == kPlayerPool || name == kPlayerWithTimePool) {
        if (auto* cell = dynamic_cast<LeagueWarRallyPlayerCell*>(node))
            (name == kPlayerPool ? m_playerPool : m_playerWithTimePool).emplace_back(cell);
    } else if (name == kHeroPool) {
        m_heroPool.emplace_back(node);
    }
    return true;
}

// Runs once per cell, at creation; pooled cells keep these handlers. The delete and speed-up
// callbacks are looked up at click time, so they can be set later, but the host table has to be
// set before the first cell is made.
void LeagueWarRallyListLogic::initPlayerCell(LeagueWarRallyPlayerCell* cell)
{
    cell->initController(
        [this](engine::Widget* sender, LeagueWarRallyPlayerCell* row) {
            if (m_onDelete)
                engine::callCopyOf(m_onDelete, sender, row);
        },
        [this](engine::Widget* sender, LeagueWarRallyPlayerCell* row) {
            if (m_onSpeedUp)
                engine::callCopyOf(m_onSpeedUp, sender, row);
        });
    cell->setTouchEnabled(true);
    cell->onClick([this, cell] { onRowTapped(cell); });
    if (m_hostTable)
        cell->setInterceptScrollView(m_hostTable.get());
}

void LeagueWarRallyListLogic::onRowTapped(LeagueWarRallyPlayerCell* cell)
{
    // The cell may still hold an index from a longer list, hence the range check.
    const auto index = static_cast<size_t>(cell->getIdx());
    if (index >= m_rows.size())
        return;
    m_rows[index].expanded = !m_rows[index].expanded;
    reloadTableView();
}

void LeagueWarRallyListLogic::setHostTableView(engine::TableView* table)
{
    m_hostTable = table;
    // Toggling is just the default: a handler set earlier stays in place.
    if (!m_onSpeedUp)
        m_onSpeedUp = [this](engine::Widget*, LeagueWarRallyPlayerCell* cell) { toggleSpeedUp(cell); };
}

// An id of 0 hides the speed-up cell but keeps the node for reuse. The queue id tells itemAt which
// row it belongs under.
void LeagueWarRallyListLogic::setSpeedUpTarget(uint64_t marchId, uint16_t queueId)
{
    m_speedUpMarchId = marchId;
    m_speedUpQueueId = queueId;
    if (marchId != 0 && !m_speedUpCell)
        m_speedUpCell = LeagueWarSpeedUpCell::create();
}

void LeagueWarRallyListLogic::toggleSpeedUp(LeagueWarRallyPlayerCell* cell)
{
    const auto index = static_cast<size_t>(cell->getIdx());
    if (index >= m_rows.size() || m_rows[index].playerId != mainPlayerId())
        return;
    RurerevMap* map = RurerevMap::getInstance();
    const OWNER_MARCH_INFO* march = map ? map->getMarchInfoByQueueId(m_rows[index].queueId) : nullptr;
    if (!march)
        return;
    // Tapping march 7 opens the cell, and tapping it again finds 7 already set and closes it.
    // Tapping another running march moves the cell there, while a march with no time left closes
    // it.
    if (march->getRemainTime() > 0 && march->marchId != m_speedUpMarchId)
        setSpeedUpTarget(march->marchId, march->queueId);
    else
        m_speedUpMarchId = 0;
    reloadTableView();
}

// Drops an outdated speed-up target before the table reloads, so that the count and the cells are
// worked out from the same state.
void LeagueWarRallyListLogic::reloadTableView()
{
    if (m_speedUpCell && m_speedUpMarchId != 0) {
        const auto row = std::find_if(m_rows.begin(), m_rows.end(),
                                      [&](const PlayerInfo& p) { return p.queueId == m_speedUpQueueId; });
        if (row == m_rows.end()) {
            // The row under which it stood has gone: its cells would address other rows.
            m_speedUpMarchId = 0;
        } else if (!m_attack) {
            // When m_attack is false, the speed-up cell goes once the own march it belongs to has
            // arrived; an arrival time of 0 counts as arrived.
            const uint64_t self = mainPlayerId();
            const uint32_t now = SSTimer::getServerTime();
            for (const PlayerInfo& p : m_rows)
                if (p.playerId == self && p.queueId == m_speedUpQueueId && now >= p.arrivalTime)
                    m_speedUpMarchId = 0;
        }
    }
    reloadTableViewAndKeepPos(m_hostTable.get());
}
