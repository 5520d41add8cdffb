#pragma once

#include "UI/equip/materials/EquipComposeRules.h"
#include "UI/framework/dialog/IUniqueDialog.h"
#include "base/CallbackList.h"
#include "base/SSString.h"

#include <array>
#include <optional>
#include <vector>

namespace engine {
class Button;
class Text;
} // namespace engine

/// Composes equipment materials into the next grade. It shows the whole family of the material, five grades in table
/// order, and one composition: the grade below as the ingredient and the grade being made as the product.
class EquipMaterialCompos : public IUniqueDialog<EquipMaterialCompos> {
public:
    static constexpr const char* SC_UI_FILE_PATH = "ui/hero_interface_equipment_list_6_1.csb";
    static constexpr int kComposeEffect = 1094;
    static constexpr size_t kFamilySize = 5;

    struct ShowData {
        int itemId = 0;
    };

    EquipMaterialCompos();
    ~EquipMaterialCompos() override;

    const char* getUIFilePath() const override { return SC_UI_FILE_PATH; }
    /// The material is the first show's: a later show while open changes nothing.
    void handleCustomData(const ShowData& data) { m_currentId = data.itemId; }
    /// Tells whoever listens to `opened` on every show.
    void initData(const ShowData&);
    /// A composition opens over the dialogs that offer it, whose replacement panels close then.
    static CallbackList<>& opened();

    void onItemDataChanged();
    void updateUI();
    void updateChoiceMaterial();
    void onClickCallBack(int index);
    void onClickCompos();
    void onClickComposAll();
    void showEffect();

    /// Asks the server to compose `count` of a product; the scroll composition sends the same.
    static void sendMerge(int productId, int count);
    /// The effect of a composition, over the holder of what was made.
    static void showComposeEffect(engine::Node* holder);

    int getCurrentId() const { return m_currentId; }
    const std::optional<ComposeOffer>& getOffer() const { return m_offer; }

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr& onClickPtr) override;
    void initControls() override;

private:
    int m_currentId = 0;
    std::array<engine::Node*, kFamilySize> m_familyHolders{};
    std::vector<ItemCfgInfo> m_family;
    /// What the last refresh showed; nothing to compose until one has.
    std::optional<ComposeOffer> m_offer;
    int m_requestsSent = 0;
    engine::Button* m_pBtnConfirm = nullptr;
    engine::Button* m_pBtnConfirm_All = nullptr;
    engine::Node* m_pNodeItem_1 = nullptr;
    engine::Node* m_pNodeItem_2 = nullptr;
    engine::Text* m_pTextBookMaterial = nullptr;
    engine::Text* m_pTextName_2 = nullptr;
    engine::Text* m_pTextProps_have_1 = nullptr;
    engine::Text* m_pTextProps_1 = nullptr;
    engine::Text* m_pTextProps_have_2 = nullptr;
    engine::Text* m_pTextInfo = nullptr;
    engine::Text* m_pTextConfirm = nullptr;
    SSString m_heldTextId;
    SSString m_perProductTextId;
    SSString m_productsTextId;
};
