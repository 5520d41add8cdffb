#pragma once

/// The singletons that are made on first use and kept for the whole run (the tables, the managers, the chat store,
/// the product list) each name here, as they are made, what ends them. The game never ends them; tests that run one
/// after another in one process do between tests, so that each meets what a new process meets:
///
///     runSingletons::forgetAll();   // every table and manager made so far is gone; the next use makes it anew
///
/// Main thread only.
namespace runSingletons {

void add(void (*forget)());
/// Ends the singletons made so far, the latest first. Those that one ends in turn are ended too.
void forgetAll();

} // namespace runSingletons
