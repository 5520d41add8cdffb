/*
 * updateUI is the UNBUILT() call alone and sets no widget itself.
 */
#include "UI/role/CRoleOther.h"
#include "base/Unbuilt.h"

void CRoleOther::updateUI()
{
    UNBUILT();
}
