#include "base/Unbuilt.h"
#include "data/shop/CGiftPackManager.h"
#include "data/shop/CProductManager.h"
#include "data/shop/CTokenShopManager.h"
#include "data/shop/CWishPoolManager.h"

CWishPoolManager* CWishPoolManager::singleton()
{
    UNBUILT();
    static CWishPoolManager instance;
    return &instance;
}

bool CWishPoolManager::isHaveFreeTimesWish() const
{
    UNBUILT();
    return false;
}

CTokenShopManager* CTokenShopManager::singleton()
{
    UNBUILT();
    static CTokenShopManager instance;
    return &instance;
}

CGiftPackManager* CGiftPackManager::singleton()
{
    UNBUILT();
    static CGiftPackManager instance;
    return &instance;
}

const std::multimap<uint32_t, uint32_t>& CGiftPackManager::getAllInfo()
{
    UNBUILT();
    static const std::multimap<uint32_t, uint32_t> none;
    return none;
}

CProductManager* CProductManager::singleton()
{
    UNBUILT();
    static CProductManager instance;
    return &instance;
}

void CProductManager::init()
{
    UNBUILT();
}

void CProductManager::setPopGiftPackEnabled(bool)
{
    UNBUILT();
}

void CProductManager::setFirstPopGiftPack(int)
{
    UNBUILT();
}

void CProductManager::onProductLst(const ProductList&)
{
    UNBUILT();
}

void CProductManager::onBuyProduct(int, int32_t)
{
    UNBUILT();
}

void CGiftPackManager::onUpdateLvl(int)
{
    UNBUILT();
}
