#pragma once

#include "UI/framework/dialog/IUniqueDialog.h"
#include "net/messages/equip.h"

/// One piece of equipment in detail, owned or not: icon, name, level, power, description and attributes.
class HeroEquipDetailInfo : public IUniqueDialog<HeroEquipDetailInfo> {
public:
    /// The config id is a ready-made piece's id, whose preset extra attributes are shown.
    static constexpr int kEncodedId = 1;

    struct ShowData {
        int mode = 0;
        EquipData piece;
    };

    const char* getUIFilePath() const override { return "ui/hero_interface_equipment_illustrated.csb"; }
    UILevel getUILevel() const override { return UILevel::Detail; }

    /// Every show draws the piece afresh, also on an open pop-up.
    void initData(const ShowData& data);

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr& onClickPtr) override;

private:
    void showPiece();

    ShowData m_data;
    engine::Node* m_pNodeEquipment = nullptr;
    engine::Text* m_pTextEquipment_Name = nullptr;
    engine::Text* m_pTextEquipment_lv = nullptr;
    engine::Text* m_pTextEquipment_Upper_limit = nullptr;
    engine::Text* m_pTextEquipment_Upper_limit_add = nullptr;
    engine::Text* m_pTextDescription = nullptr;
    engine::Text* m_pTextEquipment_power = nullptr;
    engine::ListView* m_pListView = nullptr;
    engine::Widget* m_pPanel = nullptr;
    float m_panelHeight = 0;
};

/// How much the panel must grow for rows of that height: what they need beyond the room left.
float detailPanelGrowth(float rowsHeight, float listHeight, float powerHeight, float descriptionHeight);
