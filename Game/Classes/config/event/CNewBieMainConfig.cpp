/*
 * Fills the newcomer event tables from five XML files, one loader per file. Each loader clears the
 * containers it owns before reading, so init can run again without old rows surviving. The loaders
 * share no state, so their order in init doesn't matter. Running totals are reset along with their
 * maps.
 */
#include "config/event/CNewBieMainConfig.h"

#include "config/TableLists.h"

namespace {

/// Lifts what the file lists above everything that it does not.
constexpr int kListedPriority = 10000;

} // namespace

void CNewBieMainConfig::init()
{
    loadTodayActive();
    loadFlower();
    loadInvest();
    loadCharge();
    loadSign();
}

void CNewBieMainConfig::loadTodayActive()
{
    m_entries.clear();
    m_priorities.clear();
    const TableFile file("resource/xml/today_active.xml");
    for (const TableRow row : file.rows()) {
        // The offset is added to every row here, so a NotePriority of 5 is stored as 10005.
        const NewBieMainData entry{row.integer("Type"), row.integer("NotePriority") + kListedPriority,
                                   row.integer("ActivityID"), row.text("Image")};
        // The last row of a type is the entry, but the first one gives the priority.
        if (entry.ActivityID == 0) {
            m_entries[entry.Type] = entry;
            m_priorities.try_emplace({eActivePriority::PageEntry, entry.Type}, entry.priority);
        } else {
            // Both kinds of priority share one map, and the kind in the key keeps entry type 7
            // apart from activity 7. As with entries, try_emplace leaves an earlier priority in
            // place.
            m_priorities.try_emplace({eActivePriority::ServerActivity, entry.ActivityID}, entry.priority);
        }
    }
}

void CNewBieMainConfig::loadFlower()
{
    m_flowerStages.clear();
    m_flowerScales.clear();
    // The loop below only increments this, so a second load would add to the old count without the
    // reset.
    m_flowerScaleCount = 0;
    const TableFile file("resource/xml/newbie_flower.xml");
    m_flowerCount = file.root().integer("Flower");
    for (const TableRow row : file.root().child("Time").children()) {
        const int id = row.integer("Id");
        m_flowerStages[id] = {id, row.integer("Start_Time"), row.integer("Duration_Time")};
    }
    for (const TableRow row : file.root().child("Reward").children()) {
        m_flowerScales[row.integer("Flower_Time")] = row.get<float>("type");
        ++m_flowerScaleCount;
    }
}

void CNewBieMainConfig::loadInvest()
{
    m_investments.clear();
    // Reset together with the map because the loop adds to it: steps worth 100, 200 and 300 give
    // 600, and a reload without the reset would give 1200.
    m_investTotal = 0;
    const TableFile file("resource/xml/newbie_invest.xml");
    file.root().read("Recharge_limit", m_investRechargeLimit);
    file.root().read("Price", m_investPrice);
    for (const TableRow row : file.rows()) {
        const InvestData step{row.integer("Id"), row.integer("Lv"), row.integer("Value"),
                              readRewardTriples(row, "Reward")};
        m_investments[step.Id] = step;
        m_investTotal += step.Value;
    }
}

void CNewBieMainConfig::loadCharge()
{
    m_charges.clear();
    const TableFile file("resource/xml/newbie_recharge.xml");
    for (const TableRow row : file.rows()) {
        const int id = row.integer("Id");
        m_charges[id] = {id, row.integer("Value"), readRewardTriples(row, "Reward")};
    }
}

void CNewBieMainConfig::loadSign()
{
    m_signIns.clear();
    const TableFile file("resource/xml/newbie_sign.xml");
    for (const TableRow row : file.rows()) {
        const int id = row.integer("Id");
        m_signIns[id] = {id, readRewardTriples(row, "Reward")};
    }
}
