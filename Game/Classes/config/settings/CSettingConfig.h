#pragma once

#include "config/Table.h"

#include <string>
#include <vector>

struct SettingUIValue {
    int id = 0;
    std::string tid;
    std::string icon;
};

/// The buttons of the settings screen, in the order shown.
class CSettingConfig : public Table<CSettingConfig> {
public:
    CSettingConfig() { loadConfig(); }

    const std::vector<SettingUIValue>& getValue() const { return m_buttons; }

private:
    void loadConfig();

    std::vector<SettingUIValue> m_buttons;
};
