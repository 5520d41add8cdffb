#pragma once

#include "UI/framework/dialog/IUniqueDialog.h"

#include <cstdint>

namespace engine {
class Button;
class ListView;
class Text;
} // namespace engine

/// The new roll of a piece's extra attributes beside its current ones, kept with one button or rolled again with
/// the resource and material or with gold.
class EquipExtraLastRefine : public IUniqueDialog<EquipExtraLastRefine> {
public:
    struct ShowData {
        int32_t keyId = 0;
        int32_t heroId = 0;
    };

    EquipExtraLastRefine();
    ~EquipExtraLastRefine() override;

    const char* getUIFilePath() const override { return "ui/hero_interface_equipment_warehouse_additional.csb"; }
    void handleCustomData(const ShowData& data) { m_data = data; }
    /// Every show redraws the new roll.
    void initData(const ShowData&) { updateUI(); }
    void updateUI(int keyId = 0);

    void onClickChange();
    void onClickRefine();
    void onClickCancel();

    int32_t getGoldFigure() const { return m_gold; }
    int getOperationCount() const { return m_operations; }

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr& onClickPtr) override;
    void initControls() override;

private:
    ShowData m_data;
    int32_t m_gold = 0;
    int m_operations = 0;

    engine::ListView* m_pListView_1 = nullptr;
    engine::ListView* m_pListView_2 = nullptr;
    engine::Button* m_pBtnReplace = nullptr;
    engine::Button* m_pBtnReplace_1 = nullptr;
    engine::Text* m_pTextReplace_No = nullptr;
};
