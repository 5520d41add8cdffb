#pragma once

/// Asks the server to recruit a hero whose chips are complete. Only when the request went out does it show the new
/// hero, for five seconds at most, and a tip with the hero's name (the tip only when the hero has a record).
/// False, showing nothing, when there was no connection to send it over.
bool recruitReadyHero(int heroId);
