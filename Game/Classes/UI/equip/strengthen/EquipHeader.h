#pragma once

#include "UI/framework/reader/Binding.h"
#include "base/SSString.h"

struct Stu_Equip_Cfg;
namespace engine {
class ListView;
class Node;
class Text;
} // namespace engine

/// The head of a piece of equipment as its dialogs show it: the icon, the name, the level, the level cap, the
/// description, the power and the list of attributes, each value label with the text id that its layout gave it.
/// The new piece's dialog, the strengthening and the levelling dialog bind it.
struct EquipHeader {
    void bind(const Finder& find);
    /// What the table says of the piece: its name in its quality's colour, the level cap without an addition, and the
    /// description.
    void showPiece(const Stu_Equip_Cfg& row) const;

    engine::Node* icon = nullptr;
    engine::Text* name = nullptr;
    engine::Text* level = nullptr;
    engine::Text* levelCap = nullptr;
    engine::Text* levelCapAdd = nullptr;
    engine::Text* description = nullptr;
    engine::Text* power = nullptr;
    engine::ListView* attributes = nullptr;
    SSString levelTextId;
    SSString levelCapTextId;
    SSString descriptionTextId;
    SSString powerTextId;
};
