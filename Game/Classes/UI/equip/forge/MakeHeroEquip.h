#pragma once

#include "UI/equip/materials/EquipMaterialSlots.h"
#include "UI/framework/dialog/IUniqueDialog.h"

#include <vector>

/// Forges one piece of equipment, named by its equipment id, from up to four materials and the recipe's scroll. The
/// forge plays its effect first; the request goes out when the effect ends, or when the dialog closes before that.
class MakeHeroEquip : public IUniqueDialog<MakeHeroEquip> {
public:
    static constexpr const char* SC_UI_FILE_PATH = "ui/hero_interface_equipment_list_5.csb";
    static constexpr int kForgeEffect = 1185;
    static constexpr const char* kForgeAnimation = "makeplay";
    /// The scroll has the slot after the materials.
    static constexpr size_t kScrollSlot = kEquipMaterialSlots + 1;

    struct ShowData {
        int configId = 0;
    };

    MakeHeroEquip();
    ~MakeHeroEquip() override;

    const char* getUIFilePath() const override { return SC_UI_FILE_PATH; }
    /// The piece is the first show's: a later show while open keeps it and only chooses again.
    void handleCustomData(const ShowData& data) { m_equipId = data.configId; }
    void initData(const ShowData& data);
    /// A soft restart drops a forge that has not gone out: the connection it was meant for is gone.
    void OnGameReloaded() override;

    void onItemDataChanged();
    void updateData();
    void updateChoiceMaterilItem();
    void smartChoiceMaterial();
    void calQualityRandom();

    void setHideReplaceVisibal();
    void onClickMakeEquip();
    void onClickUpgradeItem(int slot);
    void updateNeedMaterialNum(int row, int col);
    void onClickComposMaterial();

    int getEquipId() const { return m_equipId; }
    const std::vector<int>& getChosen() const { return m_chosen; }
    const std::vector<std::vector<int>>& getCandidates() const { return m_candidates; }
    const QualityOdds& getOdds() const { return m_odds; }
    /// False from the press until the forge's request has gone out.
    bool isSent() const { return m_sent; }
    int getComposeMaterialId() const { return m_slots.composeMaterialId(); }

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr& onClickPtr) override;
    void initControls() override;
    void onClose() override;

private:
    /// Sends the started forge's request, once.
    void sendForge();
    /// The effect has ended: the forge goes out, and this dialog and the comparison make way for the new piece.
    void onForgeShown();

    int m_equipId = 0;
    bool m_sent = true;
    bool m_reloading = false;
    std::vector<std::vector<int>> m_candidates;
    std::vector<int> m_chosen;
    std::vector<int> m_forgeMaterials;
    QualityOdds m_odds{};
    EquipMaterialSlots m_slots{kScrollSlot};
    engine::Text* m_pTextInfo = nullptr;
    engine::Text* m_pTextConfirm = nullptr;
};
