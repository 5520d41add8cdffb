#pragma once

#include <string>

namespace engine {
class ImageView;
}
struct ClientItem;
struct ItemCfgInfo;
struct TextInfo;

/// Fills the "{1}" of an item's name with the name of the equipment that it makes: a scroll names its piece, and a
/// scroll piece names its scroll (with the scroll's own piece in it). Nothing for what the player does not have.
void getToEquipItemContent(const ClientItem* item, TextInfo& text);
/// Shows the picture of that equipment, or hides the image view when there is none.
void getEquipItemNodeCompos(const ClientItem* item, engine::ImageView* image);
/// An item's name as a cell shows it, with the equipment that it makes filled in; empty for an id that no row has.
std::string itemDisplayName(int itemId);
/// A material's name put into the words of its quality, as the material dialogs name it.
std::string materialQualityName(const ItemCfgInfo& row);
/// A material by the words of its quality; an item that stands for another (a scroll, a piece) with that one filled in.
std::string materialDisplayName(const ClientItem& item);
