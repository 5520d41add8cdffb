#pragma once

#include "UI/framework/dialog/IUniqueDialog.h"

/// Tells that crystal is short, and offers to dismantle materials for it or to buy it in the shop.
class EquipMaterialPath : public IUniqueDialog<EquipMaterialPath> {
public:
    static constexpr const char* SC_UI_FILE_PATH = "ui/hero_interface_equipment_list_4.csb";
    /// The stand-alone shop's category that sells crystal.
    static constexpr int kCrystalShop = 26;

    const char* getUIFilePath() const override { return SC_UI_FILE_PATH; }

    void onClickDelMaterial();
    void onClickGoToShop();

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr& onClickPtr) override;
    void initControls() override;

private:
    engine::Node* m_pTextInfo = nullptr;
    engine::Node* m_pTextDescription = nullptr;
    engine::Node* m_pTextCancel = nullptr;
    engine::Node* m_pTextConfirm = nullptr;
};
