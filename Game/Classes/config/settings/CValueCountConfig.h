#pragma once

#include "config/enums/AttributeNumber.h"

#include <cstdint>
#include <map>
#include <vector>

/// A price curve: `values[i]` is the cost of the amount `intervals[i]`. The lists are equally long.
struct ValueCountInfo {
    std::vector<int64_t> intervals;
    std::vector<int64_t> values;
};

/// The gold price of missing resources and of time to be skipped.
class CValueCountConfig {
public:
    /// Unlike every other table, null while the file cannot be read; each call then tries again.
    static CValueCountConfig* singleton();

    /// Reads the file anew. False when it is unreadable or a record is incomplete.
    bool initialize();

    /// Interpolates on the kind's curve and rounds up, exactly as the server does. 0 without a curve.
    uint64_t costImpl(AttributeNumber kind, int64_t amount) const;

private:
    bool loadConfig();

    std::map<AttributeNumber, ValueCountInfo> m_curves;
};
