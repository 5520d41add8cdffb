/*
 * Both report handlers log through UNBUILT() and leave the list update alone.
 */
#include "UI/mail/CMailUI.h"
#include "base/Unbuilt.h"

void CMailUI::onMonsterReport(ListUpdate&, CMail*)
{
    UNBUILT();
}

void CMailUI::onResourceReport(ListUpdate&, CMail*)
{
    UNBUILT();
}
