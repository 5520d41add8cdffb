/*
 * Both gift pack dialogs' refeshUI functions run UNBUILT() and change no member themselves.
 */
#include "UI/shop/gift/CGiftPackDetailUI.h"
#include "UI/shop/gift/CGiftPackUI.h"
#include "base/Unbuilt.h"

void CGiftPackUI::refeshUI()
{
    UNBUILT();
}

void CGiftPackDetailUI::refeshUI()
{
    UNBUILT();
}
