#pragma once

#include "playback/worker/BattleInterface.h"

#include <string>

class IEffect;
struct CardNum;

namespace battle {
class CBattle;
}

namespace playback {

/// Makes, while the video loads, the effects that its fight can show: what the skills and plain attacks of every unit
/// show, the buffs that they add, and the number pop-ups. A round then finds them idle instead of reading their layouts
/// and building their nodes in the middle of the play. Main thread, before the fight runs.
void prepareEffects(const battle::CBattle& battle, const BattleInterface::Snapshot& snapshot);

/// Writes a number pop-up's text, entry `textId` filled with `number`, and its kind's icon.
void writePopUp(IEffect& popUp, const CardNum& row, const std::string& textId, int number);

} // namespace playback
