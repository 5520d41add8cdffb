#pragma once

#include "config/Table.h"

#include <cstdint>
#include <map>
#include <string>

/// The file may also give a kind by any other number.
enum class EffectKind : int32_t { Plain = 0, Line = 1, Flyer = 3 };

struct EffectConfig {
    int ID = 0;
    /// Includes the table's root path.
    std::string File;
    std::string Tag;
    double Gravity = 0;
    float Scale = 1;
    int sound = 0;
    EffectKind Type = EffectKind::Plain;
};

/// The visual effects by effect id.
class EffectConfigManager : public Table<EffectConfigManager> {
public:
    EffectConfigManager() { initialize(); }

    /// Reads the file once, even if that finds none.
    void initialize();
    const EffectConfig* getEffectConfig(int id) const { return findRow(m_effects, id); }

private:
    std::map<int, EffectConfig> m_effects;
    bool m_loaded = false;
};
