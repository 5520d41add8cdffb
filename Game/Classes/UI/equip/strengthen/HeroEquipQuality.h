#pragma once

#include "UI/equip/materials/EquipMaterialSlots.h"
#include "UI/framework/dialog/IUniqueDialog.h"

#include <cstdint>
#include <vector>

struct CMSG_EQUIP_OPERATE_RESULT;

/// Raises the quality of one piece of equipment with materials: one slot per material that the piece's row asks for,
/// a panel to replace a slot's material, and the odds of each quality that the raised piece may come out at.
class HeroEquipQuality : public IUniqueDialog<HeroEquipQuality> {
public:
    static constexpr const char* SC_UI_FILE_PATH = "ui/hero_interface_equipment_list_orders.csb";
    static constexpr int kSuccessEffect = 1187;
    static constexpr int kFailureEffect = 1188;

    struct ShowData {
        int32_t keyId = 0;
        int32_t heroId = 0;
    };

    HeroEquipQuality();
    ~HeroEquipQuality() override;

    const char* getUIFilePath() const override { return SC_UI_FILE_PATH; }
    /// The piece is the first show's: a later show while open keeps it and only chooses again.
    void handleCustomData(const ShowData& data);
    void initData(const ShowData& data);

    void onItemDataChanged();
    void updateEquipQualityChange(int keyId);

    void updateData();
    void updateChoiceMaterilItem();
    void smartChoiceMaterial();
    void calQualityRandom();

    void setHideReplaceVisibal();
    void showUpgradeSuccessEffect();
    void showFalseEffect();

    void onClickUpdateQuality();
    void onClickUpgradeItem(int slot);
    void updateNeedMaterialNum(int row, int col);
    void onClickComposMaterial();

    int getKeyId() const { return m_keyId; }
    const std::vector<int>& getChosen() const { return m_chosen; }
    const std::vector<std::vector<int>>& getCandidates() const { return m_candidates; }
    const QualityOdds& getOdds() const { return m_odds; }
    RaiseState getRaiseState() const { return m_state; }
    int getComposeMaterialId() const { return m_slots.composeMaterialId(); }

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr& onClickPtr) override;
    void initControls() override;

private:
    /// The result of the player's request plays its effect here; the equipment manager shows its tip.
    void onOperateResult(const CMSG_EQUIP_OPERATE_RESULT& message);
    void refreshAndChoose();
    void showResultEffect(int effectId);

    int32_t m_keyId = 0;
    int32_t m_heroId = 0;
    int m_quality = 0;
    std::vector<std::vector<int>> m_candidates;
    std::vector<int> m_chosen;
    QualityOdds m_odds{};
    RaiseState m_state = RaiseState::Short;
    int m_requestsSent = 0;
    EquipMaterialSlots m_slots{kEquipMaterialSlots};
    engine::Text* m_pTextInfo = nullptr;
    engine::Text* m_pTextConfirm = nullptr;
};
