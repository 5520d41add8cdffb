#pragma once

#include "config/Table.h"

/// A shop table with a file name but no row format: it reads nothing. Goods are in CItemShopConfig.
class CShopConfig : public Table<CShopConfig> {
public:
    static constexpr const char* kPath = "resource/xml/shop.xml";

    void init() {}
};
