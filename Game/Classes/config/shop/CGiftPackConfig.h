#pragma once

#include "config/Table.h"

#include <map>
#include <string>

struct GiftPackConfigInfo {
    bool Month = false;
    int Type = 0;
    int EffectID = 0;
    int Gold = 0;
    int Time = 0;
    /// Chooses the detail dialog's layout: 1 the new one, 0 the old one.
    int Interface = 0;
    std::string Img;
    std::string Icon;
    std::string Tid;
    std::string CellTid;
    std::string BuyDetailTid;
    std::string BuySuccessTid;
};

/// How each category of gift pack is shown.
class CGiftPackConfig : public Table<CGiftPackConfig> {
public:
    CGiftPackConfig() { init(); }

    /// An unknown category gets the general row, or null when the file has none.
    const GiftPackConfigInfo* getInfo(unsigned id) const;

private:
    void init();

    std::map<unsigned, GiftPackConfigInfo> m_categories;
};
