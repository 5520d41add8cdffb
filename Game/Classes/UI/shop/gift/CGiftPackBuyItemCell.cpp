#include "UI/shop/gift/CGiftPackBuyItemCell.h"

namespace {

constexpr const char* kLayout = "ui/gift_shop_buy_cell.csb";

} // namespace

CGiftPackBuyItemCell* CGiftPackBuyItemCell::createResoucre(int type, int count)
{
    auto* const cell = createFromFile<CGiftPackBuyItemCell>(kLayout);
    cell->initResource(type, count);
    return cell;
}

CGiftPackBuyItemCell* CGiftPackBuyItemCell::createItem(int id, int count)
{
    auto* const cell = createFromFile<CGiftPackBuyItemCell>(kLayout);
    cell->initItem(id, count);
    return cell;
}

CGiftPackBuyItemCell* CGiftPackBuyItemCell::createHero(int heroId, int count)
{
    auto* const cell = createFromFile<CGiftPackBuyItemCell>(kLayout);
    cell->initHero(heroId, count);
    return cell;
}
