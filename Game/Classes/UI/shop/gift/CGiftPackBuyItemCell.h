#pragma once

#include "UI/shop/gift/CGiftPackDetailCell.h"

/// One reward of a bought or offered gift pack, in the purchase result's own row and texts.
class CGiftPackBuyItemCell : public CGiftPackDetailCell {
public:
    CGiftPackBuyItemCell() : CGiftPackDetailCell("package_cost_itemname", "package_cost_itemnum") {}

    static CGiftPackBuyItemCell* createResoucre(int type, int count);
    static CGiftPackBuyItemCell* createItem(int id, int count);
    static CGiftPackBuyItemCell* createHero(int heroId, int count);

    void initItem(int id, int count) override { CGiftPackDetailCell::initItem(id, count); }
    void initResource(int type, int count) override { CGiftPackDetailCell::initResource(type, count); }
    void initHero(int heroId, int count) override { CGiftPackDetailCell::initHero(heroId, count); }
};
