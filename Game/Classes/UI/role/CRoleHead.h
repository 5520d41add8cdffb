#pragma once

#include "UI/framework/component/IBaseUIComponent.h"

#include <string>

namespace engine {
class ImageView;
}

/// One portrait on its page of the portrait choice.
class CRoleHead : public IBaseUIComponent {
public:
    static constexpr const char* SC_UI_FILE_PATH = "ui/roles_system_list_1.csb";

    static CRoleHead* create();
    /// An empty path leaves the picture as it is.
    void initUI(int id, const std::string& path);
    int getID() const { return m_id; }

protected:
    void bindController(const Finder& find, const BindByName&, const BindByPtr&) override;
    void initController() override {}

private:
    engine::ImageView* m_pImgHerohead = nullptr;
    int32_t m_id = 0;
};
