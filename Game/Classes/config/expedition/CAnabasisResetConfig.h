#pragma once

#include "base/NumberValue.h"
#include "config/Table.h"

#include <map>

inline constexpr const char* ANABASIS_CONFIG_PATH = "resource/xml/anabasis_reset.xml";

/// What a search for an expedition's opponent costs.
class CAnabasisResetConfig : public Table<CAnabasisResetConfig> {
public:
    CAnabasisResetConfig() { loadConfig(); }

    /// The price after `count` searches; null below the first threshold.
    const NumberValue* getSearchCost(int count) const;

private:
    void loadConfig();

    std::map<int, NumberValue> m_costsByThreshold;
};
