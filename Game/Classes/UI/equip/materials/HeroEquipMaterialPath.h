#pragma once

#include "UI/framework/component/IBaseUIComponent.h"

namespace engine {
class Button;
class Text;
} // namespace engine

/// One source of a material: a campaign stage, the events, the dragon shop, gift packs or the tavern, with a button
/// that goes there.
class HeroEquipMaterialPath : public IBaseUIComponent {
public:
    static constexpr const char* SC_UI_FILE_PATH = "ui/hero_interface_equipment_list_8.csb";

    /// The kinds of source, as the item table names them.
    enum Kind : int {
        Campaign = 1,
        FirstEvent = 2,
        LastEvent = 4,
        DragonShop = 5,
        GiftPack = 6,
        FirstDraw = 7,
        LastDraw = 8,
    };

    static HeroEquipMaterialPath* createCell();

    /// `position` is the stage's place in the material's list of stages; a source other than the campaign has none.
    void initData(int kind, int itemId, int stageId, int position);
    void onClickGo();

    int getKind() const { return m_kind; }

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr& onClickPtr) override;

private:
    int m_kind = 0;
    int m_itemId = 0;
    int m_position = 0;
    engine::Text* m_pTextLevel = nullptr;
    engine::Text* m_pTextUnopened = nullptr;
    engine::Button* m_pBtnGo = nullptr;
};
