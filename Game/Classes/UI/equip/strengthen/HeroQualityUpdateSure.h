#pragma once

#include "UI/framework/dialog/IUniqueDialog.h"

namespace engine {
class Button;
class Text;
} // namespace engine

/// Names a material that is short and offers to look for it or to compose it from the grade below.
class HeroQualityUpdateSure : public IUniqueDialog<HeroQualityUpdateSure> {
public:
    static constexpr const char* SC_UI_FILE_PATH = "ui/hero_interface_equipment_list_4.csb";

    struct ShowData {
        /// The missing material.
        int itemId = 0;
    };

    const char* getUIFilePath() const override { return SC_UI_FILE_PATH; }
    void handleCustomData(const ShowData& data) { m_itemId = data.itemId; }
    void initData(const ShowData&) {}

    void onClickGetMaterial();
    void onClickCompos();

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr& onClickPtr) override;
    void initControls() override;

private:
    int m_itemId = 0;
    engine::Text* m_pTextInfo = nullptr;
    engine::Text* m_pTextDescription = nullptr;
    engine::Text* m_pTextCancel = nullptr;
    engine::Text* m_pTextConfirm = nullptr;
    engine::Button* m_pBtnConfirm = nullptr;
};
