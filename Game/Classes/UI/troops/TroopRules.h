#pragma once

#include "UI/common/CountRules.h"
#include "base/NumberValue.h"

#include <cstdint>
#include <string>
#include <vector>

// Rules of the troop and trap screens that need no widget.

/// What troops cost of one resource: per troop times count, less the cost cut (a fraction), in single precision
/// and cut toward zero, as the server reckons it.
int64_t troopNeed(int perTroop, int count, float costCut);
/// A resource or the gold suffices when the player holds at least the amount.
bool holdsEnough(int64_t held, int64_t needed);
/// The first amount paired with a resource in a cost list, 0 when there is none.
int firstAmountOf(const std::vector<NumberValue>& costs, int resource);

/// The share of a trap batch already done, in whole percent, from two readings of the time left; 0 when the
/// figures give no share.
int trapShareDone(int total, int leftBefore, int leftAfter);

/// How a carousel page `distance` away from the view is drawn.
struct CarouselLook {
    int z = 0;
    float scale = 1;
    int opacity = 255;
    float y = 0;
};
CarouselLook carouselLook(float distance, float pageWidth);

/// Whether an offering reward's multiplier text is worth showing: it says more than "1".
bool showsMultiplier(const std::string& text);
