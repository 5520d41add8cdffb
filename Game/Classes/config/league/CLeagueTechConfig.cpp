/*
 * Loads the league technologies level by level, and the donation rules from a second table, which
 * is read only if the first one has a root. One working record collects the attributes, and each
 * level is stored as a copy of it. The levels of a technology are then chained by raw pointers
 * into the map, so those pointers last only as long as the map keeps its entries.
 */
#include "config/league/CLeagueTechConfig.h"

#include "config/TableLists.h"

namespace {

/// The multiplier goes into the rule itself or into a double kept beside it.
template <class Factor>
void readRule(TableRow row, LeagueDonateRule& rule, Factor& factor)
{
    row.read("Honor", rule.Honor);
    row.read("AddCD", rule.AddCD);
    row.read("ContributionValue", rule.ContributionValue);
    row.read("ReduceCDMul", factor);
}

LeagueDonateData readDonation(TableRow row)
{
    LeagueDonateData donation;
    row.read("Honor", donation.Honor);
    row.read("Get", donation.Get);
    row.read("ContributionValue", donation.ContributionValue);
    readLeadingPair(row, "Resource", donation.Resource);
    return donation;
}

} // namespace

void CLeagueTechConfig::loadConfig()
{
    const TableFile file(LEAGUE_TECH_PATH);
    if (!file.root()) {
        return;
    }
    loadDonataCD();
    m_typeLimits = file.root().integers("Type_open");

    // One record serves every row, so what a row leaves out is carried over from the one before.
    TechInfo working;
    for (const TableRow row : file.rows()) {
        row.read("ID", working.ID);
        row.read("Type", working.Type);
        row.read("Tab", working.Tab);
        row.read("Sort", working.Sort);
        row.read("Tid", working.Tid);
        row.read("Info", working.Info);
        row.read("Icon", working.Icon);
        readLeadingPair(row, "DonateResource", working.DonateResource);
        loadLevels(row, working);
    }
}

void CLeagueTechConfig::loadLevels(TableRow technology, TechInfo& working)
{
    std::map<int, TechInfo>& levels = m_technologies[working.ID];
    TechInfo* previous = nullptr;
    for (const TableRow row : technology.children()) {
        row.read("Lv", working.Lv);
        row.read("Time", working.Time);
        // EffectID is assigned and Previous cleared for every level, so neither is inherited from
        // the row before, unlike Lv and Time, which keep their last value when a row leaves them
        // out.
        working.EffectID = row.integer("EffectID");
        readLeadingPair(row, "Resource", working.Resource);
        working.Previous.clear();
        for (const std::vector<int>& needed : row.groups("Previous")) {
            if (needed.size() >= 2) {
                working.Previous.push_back({needed[0], needed[1]});
            }
        }
        // The working record's next is never set, so each stored copy starts as a last level. A
        // std::map does not move its entries on insertion, which keeps the earlier pointers valid.
        TechInfo& level = levels[working.Lv] = working;
        // Two successive rows with the same Lv share one entry, which must not become its own
        // successor. The chain follows the order of the rows, not the numbers in Lv.
        if (previous && previous != &level) {
            previous->next = &level;
        }
        previous = &level;
    }
}

void CLeagueTechConfig::loadDonataCD()
{
    const TableFile file("resource/xml/league_accelerate.xml");
    const TableRow root = file.root();
    root.read("TotalCD", m_totalCoolDown);
    readLeadingPair(root, "ClearCDCost", m_clearCoolDownCost);
    root.child("Donate").read("TipTime", m_donateTipTime);
    root.child("GuildHelp").read("ContributionValue", m_helpContribution);

    readRule(root.child("NormalDonate"), m_normalDonation, m_normalDonation.ReduceCDMul);
    readRule(root.child("CritDonate"), m_critDonation, m_critDonation.ReduceCDMul);
    readLeadingPair(root.child("CritDonate"), "Resource", m_critResource);
    readRule(root.child("NormalAccelerate"), m_normalAcceleration, m_normalAccelerationFactor);
    readRule(root.child("CritAccelerate"), m_critAcceleration, m_critAccelerationFactor);
    readLeadingPair(root.child("CritAccelerate"), "Resource", m_critAccelerationResource);

    const TableRow first = root.child("Contribute1");
    // The order matters, since getLeagueDonateData finds an entry by its position.
    m_donations = {readDonation(first), readDonation(root.child("Contribute2")),
                   readDonation(root.child("Contribute3"))};
    m_donateInfo = {first.text("Tid"), first.text("Info"), first.text("Icon")};
}

int CLeagueTechConfig::getMaxLevTechInfo(int id) const
{
    // Level 0 has a row too, so levels 0 to 10 make 11 rows and give 10. This relies on levels
    // without gaps. An unknown id gives 0, the same as a technology that has only level 0.
    const size_t rows = findRowOrEmpty(m_technologies, id).size();
    return rows == 0 ? 0 : static_cast<int>(rows) - 1;
}

int CLeagueTechConfig::getLimitByType(E_TECH_TYPE type) const
{
    // A result of 0 stands both for a type above Tier6 and for one that the list from Type_open
    // does not cover.
    const int* limit = type <= E_TECH_TYPE::Tier6 ? rowAtLevel(m_typeLimits, static_cast<int>(type)) : nullptr;
    return limit ? *limit : 0;
}
