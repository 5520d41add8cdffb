/*
 * Loads the sacrifice costs per level and the display strings of the rewards from one XML file,
 * then answers look-ups from the two maps. A caller gets a reward's pair of keys from
 * getArrtributeString and passes either key to getIconOrName for the string itself.
 */
#include "config/troop/CSoulOfferConfig.h"

#include "config/TableReader.h"

#include <algorithm>

namespace {

struct RewardKeys {
    AttributeNumber attribute;
    const char* name;
    const char* icon;
};

// Drives both the loading and the key look-ups: a reward without a row here has its strings
// neither read nor found.
constexpr RewardKeys kRewardKeys[] = {
    {AttributeNumber::Food, "Foodname", "FoodIcon"},
    {AttributeNumber::Wood, "WoodName", "WoodIcon"},
    {AttributeNumber::Iron, "IronName", "IronIcon"},
    {AttributeNumber::VipPoints, "NVIPName", "VIPNum"},
    {AttributeNumber::ReserveSoldiers, "SoldierName", "SoldierIcon"},
    {AttributeNumber::VipTime, "TVIPName", "VIPTime"},
    {AttributeNumber::Wishes, "VowName", "VowIcon"},
};

} // namespace

void CSoulOfferConfig::loadConfig()
{
    const TableFile file(Soul_Offer_Xml_Config);
    const TableRow offer = file.root().child("Offer");
    for (const RewardKeys& keys : kRewardKeys) {
        for (const char* key : {keys.name, keys.icon}) {
            if (offer.has(key)) {
                m_display[key] = offer.text(key);
            }
        }
    }
    for (const TableRow row : offer.childrenFrom("list")) {
        const int level = row.integer("Level");
        Soul_Offer_Cfg_Info& info = m_costs[level];
        info.Level = level;
        // A repeated level without costs keeps those read earlier; one with costs replaces them.
        if (std::vector<int> costs = row.integers("OfferNeed"); !costs.empty()) {
            info.OfferNeed = std::move(costs);
        }
    }
}

int CSoulOfferConfig::getSacrificeNeedSiliverByCount(int level, int count) const
{
    const std::vector<int>& costs = findRowOrEmpty(m_costs, level).OfferNeed;
    if (costs.empty()) {
        return 0;
    }
    // A negative count turns into a huge index and so also gets the last cost. With costs 10, 20,
    // 50, a count of 1 gives 20, and 7 or -1 gives 50.
    const auto index = static_cast<size_t>(count);
    return index < costs.size() ? costs[index] : costs.back();
}

const std::pair<std::string, std::string>& CSoulOfferConfig::getArrtributeString(AttributeNumber number)
{
    for (const RewardKeys& keys : kRewardKeys) {
        if (keys.attribute == number) {
            // The returned reference is to this one member, so the next reward asked for changes
            // it; copy the pair to keep it.
            m_lastKeys = {keys.name, keys.icon};
        }
    }
    return m_lastKeys;
}

bool CSoulOfferConfig::hasArrtributeKeys(AttributeNumber number)
{
    return std::any_of(std::begin(kRewardKeys), std::end(kRewardKeys),
                       [number](const RewardKeys& keys) { return keys.attribute == number; });
}

const char* CSoulOfferConfig::getIconOrName(const std::string& key) const
{
    const std::string* entry = findRow(m_display, key);
    return entry ? entry->c_str() : nullptr;
}
