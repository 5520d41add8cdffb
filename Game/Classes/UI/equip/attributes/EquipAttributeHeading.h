#pragma once

#include "UI/framework/component/IBaseUIComponent.h"

#include <string>

/// What the two heading cells of an attribute list share; they differ only in their layout. The exclusive heading
/// names the hero that the piece belongs to.
class EquipAttributeHeading : public IBaseUIComponent {
public:
    /// The exclusive heading names the hero; any other heading shows its text.
    void initData(const std::string& textId, int heroId);
    /// Marks the exclusive heading as another hero's; nothing for a hero that the table lacks.
    void setOnlyHeroColor(int heroId);

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr& byPtr) override;

private:
    engine::Text* m_pTextAttributes = nullptr;
};

inline constexpr const char* kExclusiveHeading = "herouinew_equiplook_exclusive";
inline constexpr const char* kBaseHeading = "herouinew_equiplook_basetxt";
inline constexpr const char* kExtraHeading = "herouinew_equiplook_extra";
inline constexpr const char* kRerolledHeading = "herouinew_brush_changecue_newextra";
