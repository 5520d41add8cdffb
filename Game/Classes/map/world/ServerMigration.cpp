/*
 * Takes the player's consent to a migration through a chain of checks to the request.
 * onServerMigrationConfirmed starts migrate, which gathers the current state, lets
 * nextMigrationStep choose, and then sends or shows a message. Confirming the over-limit question
 * runs migrate again with the loss accepted.
 */
#include "map/world/ServerMigration.h"

#include "UI/framework/messagebox/CMessageBoxMgr.h"
#include "app/windows/CLoadingManager.h"
#include "config/settings/CClientGlobalConfig.h"
#include "config/settings/CGlobalConfig.h"
#include "data/league/LeagueDataManager.h"
#include "data/march/HeroQueueDataManager.h"
#include "data/player/PlayerUser.h"
#include "net/MessageSubject.h"
#include "net/messages/map.h"
#include "net/messages/session.h"

namespace {

// Rows of the client's message table.
constexpr int kLeaderMessage = 14;
constexpr int kMarchesOutMessage = 15;
constexpr int kOverLimitMessage = 16;

void showMessageRow(int row, MessageBoxCallback onAnswer = nullptr)
{
    // A missing row still opens the box, with an empty text and button label.
    const MessageBoxConfig* const box = CClientGlobalConfig::singleton()->getMessageConfig(row);
    CMessageBoxMgr::singleton()->showConfirm(box ? box->content : std::string(), onAnswer, box ? box->button : "");
}

bool leadsOwnLeague()
{
    // League id 0 counts as having no league, whatever leader id is stored.
    const LeagueDataManager& league = *LeagueDataManager::singleton();
    return league.getLeagueId() != 0 &&
           league.getLeagueInfo().leaderId == static_cast<uint64_t>(GetMainPlayer()->getJovID());
}

void sendMigration()
{
    MessageSubject* const hub = MessageSubject::singleton();
    // The answer has no time-out, so the game waits for it only once the request has gone.
    if (!hub->getNetClient())
        return;
    // The castle move message also carries the migration: migrate is 1 and the coordinates stay 0.
    CMSG_MOVE_CASTLE move;
    move.buy = 0;
    move.id = 0;
    move.x = 0;
    move.y = 0;
    move.migrate = 1;
    if (hub->sendMessage(move))
        CLoadingManager::singleton()->setGlobalLoading(CMSG_PLAYER_MIGRATE_RESULT::kId);
}

void migrate(bool overLimitAccepted)
{
    const int marchesOut = HeroQueueDataManager::singleton()->getExpeditionQueueCount();
    switch (nextMigrationStep(exceedsMigrationLimits(), overLimitAccepted, leadsOwnLeague(), marchesOut)) {
    case MigrationStep::Send:
        sendMigration();
        break;
    case MigrationStep::AskOverLimit:
        showMessageRow(kOverLimitMessage, [](const eMessageBoxEvent& answer) {
            // Reads all the state afresh, so a march sent out while the question was open still
            // stops the request.
            if (answer == eMessageBoxEvent::Confirm)
                migrate(true);
        });
        break;
    case MigrationStep::LeaderMustStay:
        showMessageRow(kLeaderMessage);
        break;
    case MigrationStep::MarchesOut:
        showMessageRow(kMarchesOutMessage);
        break;
    }
}

} // namespace

// For a leader over the limit with two marches out, the first call gives AskOverLimit, the call
// after acceptance LeaderMustStay, and once the lead is handed over MarchesOut.
MigrationStep nextMigrationStep(bool overLimit, bool overLimitAccepted, bool leader, int marchesOut)
{
    if (overLimit && !overLimitAccepted)
        return MigrationStep::AskOverLimit;
    if (leader)
        return MigrationStep::LeaderMustStay;
    if (marchesOut >= 1)
        return MigrationStep::MarchesOut;
    return MigrationStep::Send;
}

bool exceedsMigrationLimits()
{
    const PlayerUser& player = *GetMainPlayer();
    for (const auto& [attribute, limit] : CGlobalConfig::singleton()->MoveServerResLimit) {
        // Holding exactly the limit passes: with a limit of 1000, 1000 is fine and 1001 is not. An
        // empty table limits nothing.
        if (player.getValue(static_cast<AttributeNumber>(attribute)) > limit)
            return true;
    }
    return false;
}

void onServerMigrationConfirmed(eMessageBoxEvent answer)
{
    if (answer == eMessageBoxEvent::Confirm)
        migrate(false);
}
