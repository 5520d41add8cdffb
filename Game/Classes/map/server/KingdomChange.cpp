/*
 * Puts a gold prompt before a kingdom change request, and refreshes the screen once the change has
 * been answered.
 */
#include "map/server/KingdomChange.h"

#include "UI/framework/messagebox/GoldSpend.h"
#include "UI/framework/tips/CSystemTip.h"
#include "map/server/CServerMapUI.h"
#include "net/MessageSubject.h"

void askToPayForKingdomChange(const GoldAsk& ask, int64_t cost, std::function<void(MessageSubject&)> send)
{
    askToSpendGold(ask, {.gold = cost}, [send = std::move(send)] {
        // The hub is fetched when the payment completes, so the connection is judged then, not
        // when the question opens.
        MessageSubject* hub = MessageSubject::singleton();
        if (hub->getNetClient())
            send(*hub);
    });
}

void showKingdomChanged(const char* textId)
{
    // Without a dialog only the redraw is skipped; the tip still shows.
    if (CServerMapUI* map = CServerMapUI::_getDialog())
        map->updataUiData();
    CSystemTip::showTid(textId);
}
