#pragma once

class IBaseDialog;

// A window that opens from the window below it and stands over it, smaller than it, as a table of every level over a
// building's detail: while it is open the window just below it is hidden, since that one's frame and ribbon would
// peek out round its own. A full-screen dialog below stays, as it shows behind every window anyway.

/// Marks or unmarks `window`; it unmarks itself before it goes.
void hideWindowBelow(const IBaseDialog* window, bool hide);
bool hidesWindowBelow(const IBaseDialog* window);
