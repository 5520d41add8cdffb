#pragma once

#include "UI/framework/dialog/IUniqueDialog.h"
#include "base/SSString.h"

namespace engine {
class Button;
class Text;
} // namespace engine

/// Composes a forging scroll out of its pieces: one at a time (held down, again and again) or as many as the pieces
/// allow.
class HeroEquipBookComposition : public IUniqueDialog<HeroEquipBookComposition> {
public:
    static constexpr const char* SC_UI_FILE_PATH = "ui/hero_interface_equipment_list_6.csb";

    struct ShowData {
        /// The scroll to compose.
        int itemId = 0;
    };

    HeroEquipBookComposition();
    ~HeroEquipBookComposition() override;

    const char* getUIFilePath() const override { return SC_UI_FILE_PATH; }
    /// The scroll is the first show's: a later show while open changes nothing.
    void handleCustomData(const ShowData& data) { m_scrollId = data.itemId; }
    void initData(const ShowData&) {}

    void onItemDataChanged();
    void upDateUI();
    void onClickComposition();
    void onClickComposAll();
    void showEffect();

    int getScrollId() const { return m_scrollId; }
    /// How many scrolls the held pieces make, as last shown; 0 while nothing can be composed.
    int getMostScrolls() const { return m_canCompose ? m_mostScrolls : 0; }
    bool isBlocked() const { return !m_canCompose; }

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr& onClickPtr) override;
    void initControls() override;

private:
    void compose(int count);

    int m_scrollId = 0;
    /// Set by a refresh that showed a scroll with enough pieces for one; every refresh decides again.
    bool m_canCompose = false;
    int m_mostScrolls = 0;
    int m_mergesSent = 0;
    engine::Text* m_pTextInfo = nullptr;
    engine::Text* m_pTextConfirm = nullptr;
    engine::Text* m_pTextBookMaterial = nullptr;
    engine::Text* m_pTextName_2 = nullptr;
    engine::Text* m_pTextProps_have_1 = nullptr;
    engine::Text* m_pTextProps_have_2 = nullptr;
    engine::Text* m_pTextProps_1 = nullptr;
    engine::Button* m_pBtnConfirm = nullptr;
    engine::Button* m_pBtnConfirm_All = nullptr;
    engine::Node* m_pNode_1 = nullptr;
    engine::Node* m_pNode_2 = nullptr;
    SSString m_piecesTextId;
    SSString m_scrollsTextId;
    SSString m_perScrollTextId;
};
