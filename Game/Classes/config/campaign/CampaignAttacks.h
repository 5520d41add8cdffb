#pragma once

/// The attacks still allowed today on a stage that allows `attacksPerDay` (its "Number") once `attacksMade` are
/// made: none when they are used up, and none on a stage that allows none. The stage's dialogs and the server both
/// count by it, so that the game never offers a fight that the server turns down, nor the other way round.
int campaignAttacksLeft(int attacksPerDay, int attacksMade);
