/*
 * Supplies the rows of three sections of a territory's detail table: the office holders, the
 * garrison's players and the computer's defenders. Each initData turns the server's data into what
 * the rows show, and getSubCell then serves them by index, so initData has to come first. The
 * office and defender sections reuse rows through a pool: a filled row is taken out of it, and
 * recycleSubCell puts it back once the table has dropped it. The garrison section leaves its rows
 * to the rally list logic.
 */
#include "UI/dominion/detail/DominionDetailSections.h"

#include "Engine/widgets/Text.h"
#include "UI/dominion/offices/CDominionPlaceLayer.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/framework/lists/BaseTableViewDataSource.h"
#include "base/Formatting.h"
#include "config/dominion/CDominionBuildingConfig.h"
#include "config/dominion/CDominionPlaceConfig.h"
#include "config/hero/HeroConfig.h"
#include "config/skill/SkillConfig.h"
#include "config/text/TextConfigManager.h"
#include "data/hero/ClientHeroInfo.h"
#include "net/messages/dominionDetail.h"
#include "net/messages/hero.h"

#include <algorithm>

const DominionBuidlingLevelUpConfig* dominionLevelRow(unsigned dominionId, int level)
{
    const CDominionBuildingConfig& table = *CDominionBuildingConfig::singleton();
    const CDominionBuildingConfig::Buildings* buildings = table.getAllBuildByDominion(static_cast<int>(dominionId));
    if (!buildings || buildings->size() != 1)
        return nullptr;
    return table.getBuildingLvlUpConfig(static_cast<int>(dominionId), buildings->begin()->first, level);
}

int64_t npcFillPercent(int64_t soldiers, int64_t capacity)
{
    // Multiplying first keeps the fraction until the end: 3 of 8 gives 300 / 8 = 37, while
    // dividing first would give 0. The result goes above 100 when the soldiers exceed the
    // capacity.
    return capacity > 0 ? soldiers * 100 / capacity : 0;
}

DominionJobInfoCell* DominionJobInfoCell::create(unsigned dominionId,
                                                 const std::vector<SDominionOfficialInfoBase>& offices)
{
    auto* section = DominionInfoCellBase::create<DominionJobInfoCell>("guild_dominioninfo_place");
    section->initData(dominionId, offices);
    return section;
}

void DominionJobInfoCell::initData(unsigned dominionId, const std::vector<SDominionOfficialInfoBase>& offices)
{
    m_offices.clear();
    for (const SDominionOfficialInfoBase& office : offices) {
        // Vacant offices get no place in the rows. They still count in the total beside the title,
        // which comes from the config, so the header can read 3 of 8.
        if (office.playerId != 0)
            m_offices.emplace_back(office, CDominionPlaceConfig::singleton()->getPlaceInfo(
                                               static_cast<int>(dominionId), static_cast<int>(office.placeId)));
    }
    // Stable, so entries with the same placeId stay in the server's order.
    std::stable_sort(m_offices.begin(), m_offices.end(),
                     [](const auto& a, const auto& b) { return a.first.placeId < b.first.placeId; });
    showCount(static_cast<int64_t>(m_offices.size()),
              CDominionPlaceConfig::singleton()->getPlaceNum(static_cast<int>(dominionId)));
}

engine::Node* DominionJobInfoCell::getSubCell(int& index, bool fill)
{
    const int rows = getCellCount();
    // Lowers the index so that the caller can go on with the next section: with 3 rows here, index
    // 5 becomes 2 there.
    if (index >= rows) {
        index -= rows;
        return nullptr;
    }
    if (m_pool.empty()) {
        CDominionPlaceLayer* layer = CDominionPlaceLayer::create();
        layer->setInterceptScrollView(getInterceptScrollView());
        m_pool.emplace_back(layer);
    }
    engine::Ref<CDominionPlaceLayer> layer = m_pool.back();
    // Without fill the row is only lent: it stays at the back of the pool, and the next call uses
    // the same one.
    if (!fill)
        return layer.get();
    // Five offices make (5 + 1) / 2 = 3 rows. Row 2 starts at office 4 and has no second one, so
    // its right half gets null pointers. The first office exists for any index below the row
    // count.
    const auto first = static_cast<size_t>(index) * 2;
    const bool second = first + 1 < m_offices.size();
    // The office pointers refer to elements of m_offices and become invalid when initData refills
    // it.
    layer->showInfo({m_offices[first].second, second ? m_offices[first + 1].second : nullptr},
                    {&m_offices[first].first, second ? &m_offices[first + 1].first : nullptr});
    return takeFromPool(m_pool);
}

void DominionJobInfoCell::recycleSubCell(engine::Node* row)
{
    // Nodes of any other type are ignored, so the pool holds office rows only.
    if (auto* layer = dynamic_cast<CDominionPlaceLayer*>(row))
        m_pool.emplace_back(layer);
}

DominionPlayerHeroInfoCell* DominionPlayerHeroInfoCell::create(const CMSG_SYNC_DOMINION_DETAIL_INFO& detail)
{
    auto* section = DominionInfoCellBase::create<DominionPlayerHeroInfoCell>("rally_hero_separate_text");
    section->initData(detail);
    return section;
}

void DominionPlayerHeroInfoCell::initData(const CMSG_SYNC_DOMINION_DETAIL_INFO& detail)
{
    const DominionBuidlingLevelUpConfig* level = dominionLevelRow(detail.dominionId, detail.level);
    const CDominionBuildingConfig::Buildings* buildings =
        CDominionBuildingConfig::singleton()->getAllBuildByDominion(static_cast<int>(detail.dominionId));
    // A level row is found only for a territory with exactly one building, so begin() is valid
    // once level is not null. On this return the header's count stays hidden and the list is not
    // filled.
    if (!level || !buildings ||
        !CDominionBuildingConfig::singleton()->getBuildingConifig(static_cast<int>(detail.dominionId),
                                                                  buildings->begin()->first))
        return;
    // The header counts heroes, not players: two players with 3 and 5 heroes give 8, set against
    // the level's DefendHero.
    size_t heroes = 0;
    for (const SLeagueBattlePlayerInfo& player : detail.garrison)
        heroes += player.heroes.size();
    showCount(static_cast<int64_t>(heroes), level->DefendHero);
    initList(detail.garrison);
}

engine::Node* DominionPlayerHeroInfoCell::getSubCell(int& index, bool fill)
{
    // Null from the rally logic is taken to mean that the index lies past this section, so it is
    // lowered for the next one.
    if (engine::Node* row = getCellAtIdx(index, fill))
        return row;
    index -= LeagueWarRallyListLogic::getCellCount();
    return nullptr;
}

DominionNPCHeroInfoHeadCell* DominionNPCHeroInfoHeadCell::create(int reserve, int soldiers, int capacity)
{
    auto* cell = createFromFile<DominionNPCHeroInfoHeadCell>("ui/alliance_detail_7.csb");
    cell->initData(reserve, soldiers, capacity);
    return cell;
}

void DominionNPCHeroInfoHeadCell::bindController(const Finder& find, const BindByName&, const BindByPtr&)
{
    for (const char* caption : {"m_pTextTriarii_text", "m_pTextTroops"})
        fillText(find.get<engine::Text>(caption));
    find(m_pTextTriarii, "m_pTextTriarii");
    find(m_pTextPercentage, "m_pTextPercentage");
}

void DominionNPCHeroInfoHeadCell::initData(int reserve, int soldiers, int capacity)
{
    // A negative reserve is raised to 0 before the cast; as an unsigned number, -1 would show as a
    // huge amount.
    fillText(m_pTextTriarii, FormateNumber(static_cast<uint64_t>(std::max(reserve, 0))));
    // With no capacity the armies never count as full, whatever the number of soldiers. The
    // percentage rounds down, so 999 of 1000 shows 99% in the colour for armies that are not full.
    const bool full = capacity > 0 && soldiers >= capacity;
    SSString percent = SSString("{1}%").format(npcFillPercent(soldiers, capacity));
    fillText(m_pTextPercentage, FormatThousandsSeparator(soldiers), percent);
    setTextColor(m_pTextPercentage, full ? engine::Color{96, 200, 96} : engine::Color{224, 90, 71});
}

DominionNPCHeroInfoCell* DominionNPCHeroInfoCell::create(const CMSG_SYNC_DOMINION_DETAIL_INFO& detail)
{
    auto* section = DominionInfoCellBase::create<DominionNPCHeroInfoCell>("guild_dominioninfo_npc");
    section->initData(detail);
    return section;
}

void DominionNPCHeroInfoCell::initData(const CMSG_SYNC_DOMINION_DETAIL_INFO& detail)
{
    // Counts single heroes, not groups, and is set before the level is looked up, so the title is
    // right even without a level row.
    setText(m_pTextAdd, "guild_dominioninfo_npc", detail.npcHeroes.size());
    const DominionBuidlingLevelUpConfig* level = dominionLevelRow(detail.dominionId, detail.level);
    if (!level)
        return;
    struct Group {
        int count = 0;
        int64_t soldiers = 0;
        CMSG_SYNC_DOMINION_DETAIL_INFO::NpcHero first;
    };
    std::vector<Group> groups;
    for (const auto& hero : detail.npcHeroes) {
        // Only neighbours with the same heroId are joined: ids 7, 7, 9, 7 make three groups of 2,
        // 1 and 1. The group's level, stars and soldier level are those of its first hero.
        if (groups.empty() || groups.back().first.heroId != hero.heroId)
            groups.push_back({0, 0, hero});
        ++groups.back().count;
        groups.back().soldiers += hero.soldierCount;
    }
    int64_t soldiersTotal = 0;
    int64_t capacityTotal = 0;
    m_groups.clear();
    // The level's Hero list is matched to the groups by position. p also counts the groups skipped
    // for want of a hero config, so the later ones keep their own entries.
    for (size_t p = 0; p < groups.size(); ++p) {
        const Group& group = groups[p];
        const HeroCfgInfo* table = HeroConfig::singleton()->getHeroCfgInfoByID(static_cast<int>(group.first.heroId));
        if (!table)
            continue;
        // The level row may list fewer armies than the server sent groups: those hold nothing.
        const int base = p < level->Hero.size() ? level->Hero[p].maxAmount : 0;
        // The row shows an average, rounded down: 1000 soldiers in a group of 3 heroes give 333. A
        // group has at least one hero, so the division is valid.
        const int perHero = static_cast<int>(group.soldiers / group.count);
        HeroCellStruct record;
        record.heroId = static_cast<int32_t>(group.first.heroId);
        record.level = group.first.level;
        record.soldierLevel = group.first.soldierLevel;
        record.soldierCount = perHero;
        record.soldierMax = base > 0 ? level->calcDominionMaxArmyAmount(base) * group.count : 0;
        // This hero exists only to work out the power and is released at the end of the block. Its
        // skill is put at the highest level the config allows.
        if (std::unique_ptr<ClientHeroInfo> hero = ClientHeroInfo::create(record.heroId)) {
            HeroInfo server;
            server.heroID = record.heroId;
            server.star = group.first.stars;
            server.level = group.first.level;
            server.skillLevel = static_cast<uint8_t>(SkillConfig::singleton()->getSkillMaxLv(table->Skill));
            server.army.soldierID = table->Army;
            server.army.level = group.first.soldierLevel;
            server.army.amount = perHero;
            hero->setServerInfo(server, false);
            record.power = static_cast<int32_t>(hero->calculateHeroPower());
        }
        m_groups.emplace_back(group.count, record);
        soldiersTotal += group.soldiers;
        // Widened to 64 bits before the multiplication, so the product is not computed in int.
        capacityTotal += int64_t{group.count} * base;
    }
    if (!m_head)
        m_head = DominionNPCHeroInfoHeadCell::create(static_cast<int>(detail.reserveTroops),
                                                     static_cast<int>(soldiersTotal), static_cast<int>(capacityTotal));
}

engine::Node* DominionNPCHeroInfoCell::getSubCell(int& index, bool fill)
{
    const int rows = getCellCount();
    if (index >= rows) {
        index -= rows;
        return nullptr;
    }
    // Row 0 is the head, which shifts the groups by one: index 3 shows m_groups[2].
    if (index == 0)
        return m_head.get();
    if (m_pool.empty()) {
        HeroCellWithExplanation* row = HeroCellWithExplanation::create();
        row->setTouchEnabled(false);
        m_pool.emplace_back(row);
    }
    engine::Ref<HeroCellWithExplanation> row = m_pool.back();
    if (!fill)
        return row.get();
    const auto& [count, record] = m_groups[static_cast<size_t>(index - 1)];
    row->setHeroInfo(record, 0, {});
    row->setExplation(tableText("mail_spy_npc_lv_num", count));
    return takeFromPool(m_pool);
}

void DominionNPCHeroInfoCell::recycleSubCell(engine::Node* row)
{
    // The head belongs to m_head and is handed out again from there, so it does not enter the
    // pool.
    if (row == m_head.get())
        return;
    if (auto* hero = dynamic_cast<HeroCellWithExplanation*>(row))
        m_pool.emplace_back(hero);
}
