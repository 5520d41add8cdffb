/*
 * Rebuilds the healing notice from the injured total and the healing time left, then reports the
 * change.
 */
#include "data/troops/CFairyCureNotice.h"

#include "data/troops/CFairyManager.h"

void CFairyCureNotice::msgNotice()
{
    const CFairyManager* troops = CFairyManager::singleton();
    noticeEntries.clear();
    if (const int injured = troops->getAllInjureNum(); injured != 0)
        noticeEntries[injured] = troops->getCuredTime();
    onNotifyMessageChanged();
}
