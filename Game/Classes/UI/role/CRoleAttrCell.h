#pragma once

#include "UI/framework/component/IBaseUIComponent.h"
#include "net/messages/player.h"

#include <array>

namespace engine {
class Text;
}

/// The statistics list of the own profile, 39 rows whose titles the layout gives.
class CRoleAttrCell : public IBaseUIComponent {
public:
    static constexpr const char* SC_UI_FILE_PATH = "ui/roles_system_1.csb";
    static constexpr int kRows = 39;

    static CRoleAttrCell* create();
    /// Count rows are drawn only when their number changed since the last record.
    void updateUI(const MyAttr& record);

protected:
    void bindController(const Finder& find, const BindByName&, const BindByPtr&) override;

private:
    std::array<engine::Text*, kRows + 1> m_values{};
    std::array<uint32_t, std::tuple_size_v<MyAttr>> m_shown{};
};
