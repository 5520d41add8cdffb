#pragma once

#include "config/Table.h"

#include <string>
#include <unordered_map>
#include <vector>

struct Stu_DominionInfomationConfig {
    int Type = 0;
    std::string Icon;
};

struct Stu_DominionInfoMationShareConfig {
    int Id = 0;
    std::string Tid;
};

/// The icons of territory news, and the names of the channels that news can be shared to.
class DominionInfomationConfig : public Table<DominionInfomationConfig> {
public:
    static constexpr const char* Str_Xml_File_DominionInfomationIcon = "resource/xml/dominion_infomation_icon.xml";

    DominionInfomationConfig() { loadConfig(); }

    /// Null for an unknown kind of news.
    const char* getIconFile(unsigned type) const;
    const Stu_DominionInfoMationShareConfig* getDominionShareConfig(int id) const { return findRow(m_shares, id); }
    /// Null for an unknown level.
    const char* getLvIcon(int level) const;

private:
    struct LvIcon {
        int Lv = 0;
        std::string Icon;
    };

    void loadConfig();

    std::unordered_map<unsigned, Stu_DominionInfomationConfig> m_news;
    std::unordered_map<int, Stu_DominionInfoMationShareConfig> m_shares;
    std::vector<LvIcon> m_levelIcons;
};
