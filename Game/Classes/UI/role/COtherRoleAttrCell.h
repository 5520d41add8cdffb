#pragma once

#include "UI/framework/component/IBaseUIComponent.h"

#include <array>
#include <string>

struct OtherAttr;
namespace engine {
class Text;
}

/// The eleven statistics of another player's card, each row in the template that the layout gives it.
class COtherRoleAttrCell : public IBaseUIComponent {
public:
    static constexpr const char* SC_UI_FILE_PATH = "ui/roles_system_3.csb";
    static constexpr int kRows = 11;

    static COtherRoleAttrCell* create();
    void updateUI(const OtherAttr& record);

protected:
    void bindController(const Finder& find, const BindByName&, const BindByPtr&) override;

private:
    std::array<engine::Text*, kRows + 1> m_values{};
    std::array<std::string, kRows + 1> m_templates;
};
