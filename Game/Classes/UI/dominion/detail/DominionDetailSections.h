#pragma once

#include "UI/common/hero/HeroCellTemplate.h"
#include "UI/dominion/detail/DominionInfoCellBase.h"
#include "UI/league/war/LeagueWarRallyListLogic.h"
#include "net/messages/dominion.h"

#include <utility>
#include <vector>

class CDominionPlaceLayer;
struct CMSG_SYNC_DOMINION_DETAIL_INFO;
struct DominionBuidlingLevelUpConfig;
struct DominionPlace;

/// The level row of the territory's one building; null when the territory has no building or more than one.
const DominionBuidlingLevelUpConfig* dominionLevelRow(unsigned dominionId, int level);

/// The occupied offices of the territory, two to a row.
class DominionJobInfoCell : public DominionInfoCellBase {
public:
    static DominionJobInfoCell* create(unsigned dominionId, const std::vector<SDominionOfficialInfoBase>& offices);
    void initData(unsigned dominionId, const std::vector<SDominionOfficialInfoBase>& offices);

    void recycleSubCell(engine::Node* row) override;
    engine::Node* getSubCell(int& index, bool fill) override;
    int getCellCount() const override { return static_cast<int>((m_offices.size() + 1) / 2); }

private:
    std::vector<std::pair<SDominionOfficialInfoBase, const DominionPlace*>> m_offices;
    std::vector<engine::Ref<CDominionPlaceLayer>> m_pool;
};

/// The players of the garrison with their heroes, as the rally lists show them, without remove buttons.
class DominionPlayerHeroInfoCell : public DominionInfoCellBase, public LeagueWarRallyListLogic {
public:
    static DominionPlayerHeroInfoCell* create(const CMSG_SYNC_DOMINION_DETAIL_INFO& detail);
    void initData(const CMSG_SYNC_DOMINION_DETAIL_INFO& detail);

    bool isDeletable(PlayerInfo&, unsigned) override { return false; }
    void recycleSubCell(engine::Node* row) override { recycleCell(row); }
    engine::Node* getSubCell(int& index, bool fill) override;
    int getCellCount() const override { return LeagueWarRallyListLogic::getCellCount(); }
};

/// The head row of the computer's defenders: the reserve and how full their armies are.
class DominionNPCHeroInfoHeadCell : public IBaseUIComponent {
public:
    static DominionNPCHeroInfoHeadCell* create(int reserve, int soldiers, int capacity);
    void initData(int reserve, int soldiers, int capacity);

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr&) override;

private:
    engine::Text* m_pTextTriarii = nullptr;
    engine::Text* m_pTextPercentage = nullptr;
};

/// The computer's defenders of the territory: a head row, then one row for each run of like heroes.
class DominionNPCHeroInfoCell : public DominionInfoCellBase {
public:
    static DominionNPCHeroInfoCell* create(const CMSG_SYNC_DOMINION_DETAIL_INFO& detail);
    void initData(const CMSG_SYNC_DOMINION_DETAIL_INFO& detail);

    void recycleSubCell(engine::Node* row) override;
    engine::Node* getSubCell(int& index, bool fill) override;
    int getCellCount() const override { return 1 + static_cast<int>(m_groups.size()); }

    /// How many heroes a group has, and the row that shows one of them.
    const std::vector<std::pair<int, HeroCellStruct>>& getGroups() const { return m_groups; }

private:
    engine::Ref<DominionNPCHeroInfoHeadCell> m_head;
    std::vector<std::pair<int, HeroCellStruct>> m_groups;
    std::vector<engine::Ref<HeroCellWithExplanation>> m_pool;
};

/// The share of the capacity that the soldiers fill, in whole percent; 0 for no capacity.
int64_t npcFillPercent(int64_t soldiers, int64_t capacity);
