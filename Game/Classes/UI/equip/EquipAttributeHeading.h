#pragma once

#include <string>

namespace engine {
class Text;
}

/// What the two heading cells of an attribute list share. The exclusive heading names the hero that the piece
/// belongs to.
void showEquipAttributeHeading(engine::Text* label, const std::string& textId, int heroId);
/// Marks the exclusive heading as another hero's; nothing for a hero that the table lacks.
void showOtherHerosExclusiveHeading(engine::Text* label, int heroId);

inline constexpr const char* kExclusiveHeading = "herouinew_equiplook_exclusive";
inline constexpr const char* kBaseHeading = "herouinew_equiplook_basetxt";
inline constexpr const char* kExtraHeading = "herouinew_equiplook_extra";
inline constexpr const char* kRerolledHeading = "herouinew_brush_changecue_newextra";
