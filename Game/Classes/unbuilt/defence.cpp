/*
 * The getter returns a ShowData made from empty braces; the effect method only logs.
 */
#include "UI/defence/CCityPlusDetail.h"
#include "base/Unbuilt.h"

CCityPlusDetail::ShowData CCityPlusDetail::getCityPlusDetailData() const
{
    UNBUILT();
    return {};
}

void CCityPlusDetail::timeCellRunEffect()
{
    UNBUILT();
}
