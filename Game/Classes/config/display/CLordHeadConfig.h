/*
 * Reads the portraits in the constructor and afterwards gives out only const access to the one map
 * that holds them.
 */
#pragma once

#include "config/Table.h"

#include <map>
#include <string>

struct LordHeadInfo {
    std::string smallIcon;
    std::string bigIcon;
    std::string squareIcon;
};

/// The portraits that a lord can choose from, by number.
class CLordHeadConfig : public Table<CLordHeadConfig> {
public:
    CLordHeadConfig() { loadConfig(); }

    const LordHeadInfo* getHeadInfo(int number) const { return findRow(m_heads, number); }
    int getHeadInfoCount() const { return static_cast<int>(m_heads.size()); }
    const std::map<int, LordHeadInfo>& geAllHeadInfo() const { return m_heads; }

private:
    void loadConfig();

    // Ordered, so a walk through geAllHeadInfo goes by rising number, whatever the file's order.
    std::map<int, LordHeadInfo> m_heads;
};
