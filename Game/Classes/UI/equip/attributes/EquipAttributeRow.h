#pragma once

#include <string>

class IBaseUIComponent;
struct Stu_Equip_ExtraBuff;

namespace engine {
class Text;
}

// What the two attribute rows share.

/// The shown value of an attribute at a level: the entry of that level, or else the first; null when there is none.
const std::string* equipAttributeValue(const Stu_Equip_ExtraBuff& row, int level);
/// How much the value grows from a level to the next: the difference of the leading numbers of their entries. 0 when
/// either level has no entry.
int equipAttributeIncrease(const Stu_Equip_ExtraBuff& row, int level, int nextLevel);

/// Writes the attribute's name, with its values in it for a row that shows them so, and grows the row when the name
/// wraps. `inactive`: an exclusive attribute that the hero shown does not gain; `extra`: coloured by its quality.
void showEquipAttributeName(IBaseUIComponent& row, engine::Text* name, engine::Text* value,
                            const Stu_Equip_ExtraBuff& attribute, bool inactive, bool extra);
void showEquipAttributeValue(engine::Text* value, const Stu_Equip_ExtraBuff& attribute, int level, bool extra);
