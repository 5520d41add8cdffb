#pragma once

#include "config/CBaseConfig.h"
#include "config/Table.h"
#include "config/enums/AttributeNumber.h"

#include <cstdint>
#include <map>
#include <string>

struct SResourceConfigInfo {
    uint32_t id = 0;
    /// An `AttributeNumber`.
    int8_t type = 0;
    int16_t area = 0;
    int16_t lv = 0;
    int volume = 0;
    /// How fast troops load the resource.
    float packing_rate = 0;
    float hero_exp_arg = 0;
    float hero_exp_base = 0;
    int model = 0;
    std::string name;
    std::string desc;
};

/// The resource fields of the world map.
class CResourceConfig : public Table<CResourceConfig>, public CBaseConfig {
public:
    CResourceConfig() { loadConfig(); }

    /// Adds the file's rows and leaves out incomplete ones. False for an unreadable file, and at an id
    /// that the table has already.
    bool loadConfig();
    bool init() override { return loadConfig(); }
    bool reload() override { return loadConfig(); }

    static const char* getConfigName() { return "xml/resource.xml"; }
    const SResourceConfigInfo* getResourceConfigInfo(uint32_t id) const { return findRow(m_fields, id); }
    const std::map<uint32_t, SResourceConfigInfo>& getAll() const { return m_fields; }

private:
    std::map<uint32_t, SResourceConfigInfo> m_fields;
};
