#include "UI/role/CLanguagCell.h"
#include "UI/role/CRoleOther.h"
#include "base/Unbuilt.h"

void CRoleOther::updateUI()
{
    UNBUILT();
}

CLanguagCell* CLanguagCell::create()
{
    UNBUILT();
    return nullptr;
}

void CLanguagCell::initData(int, const LanguageData*, bool, bool)
{
    UNBUILT();
}

void CLanguagCell::setClickCallback(std::function<void()>)
{
    UNBUILT();
}
