#pragma once

/// Asks the server to recruit a hero whose chips are complete, then shows the new hero, for five seconds at most, and
/// a tip with the hero's name (the tip only when the hero has a record). Like every other request of the hero
/// screens, it goes on as if sent when there is no connection to send it over.
void recruitReadyHero(int heroId);
