#pragma once

#include <vector>

namespace engine {
class ListView;
}
struct Stu_Equip_Cfg;

/// Appends the attributes of a piece to a list: its exclusive one, its base ones and the extra ones given, each
/// group under its heading. The two-value form also shows what `nextLevel` would add (0 for nothing). For a hero
/// other than the piece's own (0 for none) the exclusive attribute shows as inactive. Returns the height of all
/// that it appended, or 0 when it could not make a cell that it needed.
float initEquipAttribute(engine::ListView* list, const Stu_Equip_Cfg* piece, const std::vector<unsigned>& extras,
                         int heroId, int level, int nextLevel, bool twoValues, bool rerolledHeading);
