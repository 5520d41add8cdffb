#pragma once

#include "base/Formatting.h"
#include "config/enums/AttributeNumber.h"

/// An attribute's value as the screens show it: power and purchased gold in full, the rest shortened.
inline std::string getFormatValue(AttributeNumber attribute, int64_t value)
{
    const bool inFull = attribute == AttributeNumber::BattlePower || attribute == AttributeNumber::GoldCharged;
    return inFull ? FormatThousandsSeparator(value) : FormateNumber(value);
}
