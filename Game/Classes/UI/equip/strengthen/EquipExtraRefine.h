#pragma once

#include "UI/framework/dialog/IUniqueDialog.h"
#include "base/SSString.h"
#include "config/enums/AttributeNumber.h"

#include <cstdint>

namespace engine {
class Button;
class ListView;
class Text;
} // namespace engine

/// Rolls a piece's extra attributes anew for a resource and a material, or for gold, and shows the new roll beside
/// the current one until the player keeps it. A re-roll changes nothing of the piece until it is kept.
class EquipExtraRefine : public IUniqueDialog<EquipExtraRefine> {
public:
    struct ShowData {
        int32_t keyId = 0;
        /// Decides only how the exclusive attribute is coloured; 0 for a piece in the warehouse.
        int32_t heroId = 0;
    };

    EquipExtraRefine();
    ~EquipExtraRefine() override;

    const char* getUIFilePath() const override { return "ui/hero_interface_equipment_list_3_concise.csb"; }
    /// Only the first show names the piece; a later one keeps it.
    void handleCustomData(const ShowData& data) { m_data = data; }
    void initData(const ShowData&) {}

    /// Any changed piece redraws this one; the key id is not read.
    void updateEquipInfo(int keyId = 0);
    void updateResource();

    using IUniqueDialog::onMainPlayerAttrChange;
    void onMainPlayerAttrChange(AttributeNumber attribute) override;

    void onClickNormalRefine();
    void onClickGoldRefine();
    void onClickChange();
    void onClickAddResource();
    void onClickBookPath();
    void onClickLastRefine() {}

    int32_t getGoldFigure() const { return m_gold; }
    int getKeepCount() const { return m_kept; }
    AttributeNumber getWatchedAttribute() const { return m_watched; }

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr& onClickPtr) override;
    void initControls() override;

private:
    void sendReroll() const;

    ShowData m_data;
    int32_t m_gold = 0;
    int m_materialId = 0;
    int64_t m_need = 0;
    AttributeNumber m_watched = AttributeNumber::Iron;
    int m_kept = 0;

    engine::Node* m_pNodeEquipment_1 = nullptr;
    engine::Node* m_pNodeEquipment_2 = nullptr;
    engine::Text* m_pTextEquipment_name_1 = nullptr;
    engine::Text* m_pTextEquipment_name_2 = nullptr;
    engine::Text* m_pTextEquipment_Upper_limit_1 = nullptr;
    engine::Text* m_pTextEquipment_Upper_limit_2 = nullptr;
    engine::Text* m_pTextEquipment_power_1 = nullptr;
    engine::Text* m_pTextEquipment_power_2 = nullptr;
    engine::ListView* m_pListView_1 = nullptr;
    engine::ListView* m_pListView_2 = nullptr;
    engine::Node* m_pPanel_2 = nullptr;
    engine::Text* m_pTextDemand_num = nullptr;
    engine::Text* m_pTextHave_Resources_num = nullptr;
    engine::Node* m_pPanelReel = nullptr;
    engine::Text* m_pTextReel_1 = nullptr;
    engine::Text* m_pTextReel_2 = nullptr;
    engine::Text* m_pTextGold_upgrade_num = nullptr;
    engine::Button* m_pBtnConcise = nullptr;
    engine::Button* m_pBtnGold_upgrade = nullptr;
    engine::Button* m_pBtnConcise_Last_time = nullptr;
    SSString m_demandTextId;
    SSString m_power1TextId;
    SSString m_power2TextId;
};
