/*
 * Closing logs through UNBUILT(), which arrives through the dialog's header.
 */
#include "UI/mail/CMailAllUI.h"

void CMailAllUI::closeDlg()
{
    UNBUILT();
}
