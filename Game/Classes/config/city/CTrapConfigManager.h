#pragma once

#include "base/NumberValue.h"
#include "config/Table.h"

#include <map>
#include <string>
#include <vector>

struct TrapConfig {
    int id = 0;
    /// Seconds for one trap.
    float time = 0;
    // Text ids.
    std::string pitfall_name;
    std::string pitfall_text;
    std::string pitfall_select_icon;
    std::string pitfall_icon;
    std::vector<NumberValue> cost;
};

/// The traps that can be built for the city's defence.
class CTrapConfigManager : public Table<CTrapConfigManager> {
public:
    CTrapConfigManager() { init(); }

    const TrapConfig* getTrap(int id) const { return findRow(m_traps, id); }
    const std::map<int, TrapConfig>& getAll() const { return m_traps; }

private:
    void init();

    std::map<int, TrapConfig> m_traps;
};
