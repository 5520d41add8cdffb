#pragma once

#include "UI/common/FittedSprite.h"
#include "UI/common/item/IbaseBagList.h"
#include "config/enums/EquipType.h"

#include <array>

/// The icon of a piece of equipment, or of a hero's empty slot, wherever equipment is shown: the picture in its
/// quality frame, a level badge and optional marks. A tap shows the piece in detail, unless the holder set a handler.
class HeroEquipIcon : public IbaseBagList {
public:
    static constexpr const char* SC_UI_FILE_PATH = "ui/hero_interface_equipment_baglist.csb";
    /// Ids from this one on are ready-made pieces: the equipment id times 1000 plus a number of their own.
    static constexpr int kFirstEncodedId = 100000001;

    static HeroEquipIcon* createCell();

    /// A plain equipment id or a ready-made piece's id.
    void setItemID(int id) override;
    void setItemCount(int) override {}
    void setClickedFun(ClickHandler handler) override { m_onClick = std::move(handler); }
    std::string getName() override;

    void setShowEquipLv(int level);
    void setHideLevel();
    void setShowAddSign();
    void setShowMaxEquipLV();
    void setShowRedSign();
    void setShowEffect();
    void setHideQuality();
    /// The look of an empty slot of that type, with a level badge of 0.
    void setDefaltIcon(EquipType type);

    /// Whether a hero's slot, holding the piece of that key id (0 for none), should show the plus sign: the warehouse
    /// has a piece for an empty slot, or a stronger one than the worn piece.
    static bool isShowAddSign(EquipType type, int keyId);
    /// Shows the red point when the player has what forging the piece takes.
    void isShowRedPoint(int configId);

    int getShownId() const { return m_shownId; }
    bool isEncodedId() const { return m_encoded; }

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr& onClickPtr) override;

private:
    void onClickDeatailInfo();

    engine::Widget* m_pLayerBaglist_2 = nullptr;
    engine::ImageView* m_pImgEquipment = nullptr;
    engine::ImageView* m_pImgEquipment_Add = nullptr;
    engine::ImageView* m_pImgEquipment_Max = nullptr;
    engine::ImageView* m_pImgEffect = nullptr;
    std::array<engine::ImageView*, kEquipSlotCount> m_emptySlots{};
    FittedSprite m_qualityFrame;
    engine::Text* m_pTextCount = nullptr;
    engine::ImageView* m_pImgPrompt = nullptr;
    int m_shownId = 0;
    bool m_encoded = false;
    EquipType m_slotType = EquipType::Weapon;
    ClickHandler m_onClick;
};

/// Whether the player has what forging a piece takes: enough of some material of each family, and the scroll or
/// what it is composed from.
bool hasForgingMaterials(int configId);
