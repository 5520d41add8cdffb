#pragma once

struct EquipData;

/// The piece as the detail pop-up and a share show it: no key and no wearer, and no re-roll.
EquipData shownEquipCopy(const EquipData& piece);

/// Asks where to share a piece in chat; the message written names the piece, its level and its extra attributes.
void shareEquipToChat(const EquipData& piece);

/// Shows a piece that the player has in the detail pop-up, as the given hero's; nothing for a key that is gone.
void showOwnedEquipDetail(int keyId, int heroId);
