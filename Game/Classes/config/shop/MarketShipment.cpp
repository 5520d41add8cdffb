/*
 * Works out what a market shipment weighs, how much of a resource still fits and what the market
 * keeps, with the table values from CTradeConfig.
 */
#include "config/shop/MarketShipment.h"

#include "config/shop/CTradeConfig.h"

#include <algorithm>

MarketTerms marketTermsAt(int marketLevel)
{
    const Trade_Config_Info* row = CTradeConfig::singleton()->getTradeConfigInfo(marketLevel);
    return row ? MarketTerms{row->weight, row->cess} : MarketTerms{};
}

int marketWeightOf(int resourceType)
{
    const int weight = CTradeConfig::singleton()->getResourceWeight(resourceType);
    return weight == 0 ? 1 : weight;
}

int64_t shipmentLoad(const std::vector<NumberValue>& resources)
{
    int64_t load = 0;
    for (const auto& [type, amount] : resources)
        load += int64_t{amount} * marketWeightOf(type);
    return load;
}

int64_t tradeMost(int64_t owned, int64_t limit, int64_t bonus, int64_t otherLoads, int weight)
{
    const int64_t room = limit + bonus - otherLoads;
    // The division rounds down, so the load stays within the room: with 900 left at weight 4, 225
    // units fit.
    return std::min(owned, room / std::max(weight, 1));
}

int64_t tradeTariffPart(int64_t amount, int tariff)
{
    // A change of precision can shift the cut result; 999 at 15 percent is 149.85, so 149 is kept.
    const float share = static_cast<float>(tariff) / 100.0f;
    return static_cast<int64_t>(static_cast<float>(amount) * share);
}
