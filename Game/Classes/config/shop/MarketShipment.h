#pragma once

#include "base/NumberValue.h"

#include <cstdint>
#include <vector>

/// What the market of a level lets one shipment to a league mate carry, by the market's table. The game's market
/// dialog and the server that takes the shipment both work it out by these.
struct MarketTerms {
    /// The most that one shipment may weigh, the lord's load bonus left out; 0 without a row for the level.
    int64_t loadLimit = 0;
    /// The share of each amount that the market keeps, in percent.
    int tariff = 0;
};
MarketTerms marketTermsAt(int marketLevel);

/// The weight of one unit of a resource; one whose weight the table lacks, or gives as 0, weighs 1.
int marketWeightOf(int resourceType);
/// What a shipment weighs: each amount at its resource's weight.
int64_t shipmentLoad(const std::vector<NumberValue>& resources);

/// The most of one resource that a shipment can carry: what the player owns, and what the room left (the limit, its
/// bonus, less what the other two resources already load) holds at `weight` a unit.
int64_t tradeMost(int64_t owned, int64_t limit, int64_t bonus, int64_t otherLoads, int weight);
/// What the market keeps of `amount` at `tariff` percent, in single precision and cut toward zero.
int64_t tradeTariffPart(int64_t amount, int tariff);
