#pragma once

#include "base/SSString.h"

class Finder;
class IbaseBagList;
struct ItemCfgInfo;

namespace engine {
class Node;
class Text;
class Widget;
} // namespace engine

/// The controls that show one entry of a shop row: its panel, the holder of the goods' icon, the goods' tag line,
/// name and price. The shop rows of the bag and of the dragon shop show their goods alike.
struct ShopEntryControls {
    struct Names {
        const char* panel;
        const char* holder;
        const char* tag;
        const char* name;
        const char* price;
    };

    void bind(const Finder& find, const Names& names);
    /// The goods' tag line, when the item has one, and its icon in the holder in place of the last one. Null when
    /// no icon was made.
    IbaseBagList* showGoods(int itemId, const ItemCfgInfo& item) const;

    engine::Node* panel = nullptr;
    engine::Widget* holder = nullptr;
    /// The row's own tag line, which a layout may leave to the icon's corner.
    engine::Text* tag = nullptr;
    engine::Text* name = nullptr;
    engine::Text* price = nullptr;
    /// The name label's layout text: the text id that frames the name.
    SSString nameFormat;
};
