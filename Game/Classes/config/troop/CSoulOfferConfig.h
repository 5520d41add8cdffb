#pragma once

#include "config/Table.h"
#include "config/enums/AttributeNumber.h"

#include <map>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

struct Soul_Offer_Cfg_Info {
    int Level = 0;
    /// Silver asked for the first, second ... sacrifice.
    std::vector<int> OfferNeed;
};

/// What a sacrifice costs at each town hall level, and how its rewards are shown.
class CSoulOfferConfig : public Table<CSoulOfferConfig> {
public:
    static constexpr const char* Soul_Offer_Xml_Config = "resource/xml/soul_offer.xml";

    CSoulOfferConfig() { loadConfig(); }

    const Soul_Offer_Cfg_Info* getSoulOfferCfg(int level) const { return findRow(m_costs, level); }
    /// The cost after `count` sacrifices; outside the list it stays at the last one.
    int getSacrificeNeedSiliverByCount(int level, int count) const;

    /// The keys of a reward's name and icon. An attribute that is no reward leaves the last answer standing.
    const std::pair<std::string, std::string>& getArrtributeString(AttributeNumber number);
    /// Whether the table names and pictures that attribute at all.
    static bool hasArrtributeKeys(AttributeNumber number);
    /// Null when the file has nothing under that key.
    const char* getIconOrName(const std::string& key) const;

private:
    void loadConfig();

    std::map<int, Soul_Offer_Cfg_Info> m_costs;
    std::unordered_map<std::string, std::string> m_display;
    std::pair<std::string, std::string> m_lastKeys;
};
