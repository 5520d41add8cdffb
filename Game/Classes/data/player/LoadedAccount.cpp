/*
 * Remembers the last account seen; a first account of 0 equals the start value and reports no
 * change.
 */
#include "data/player/LoadedAccount.h"

#include "data/player/PlayerUser.h"

bool LoadedAccount::changed()
{
    const PlayerUser* const player = GetMainPlayer();
    const int64_t accountId = player ? player->getJovID() : 0;
    if (accountId == m_accountId)
        return false;
    m_accountId = accountId;
    return true;
}
