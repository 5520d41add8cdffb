#pragma once

#include "UI/framework/component/IBaseUIComponent.h"
#include "base/SSString.h"
#include "config/enums/EquipType.h"
#include "net/messages/equip.h"

#include <functional>
#include <optional>

namespace engine {
class Button;
class ImageView;
class ListView;
class Text;
} // namespace engine
struct Stu_Equip_Cfg;

/// The row that unfolds under a tapped piece of an equipment grid: the piece's icon, name, levels, power and
/// attributes, and up to three buttons whose captions and actions the grid's dialog chooses. It grows with its
/// attributes, and tells its size for a piece before it is filled, so that a table can make room for it.
class HeroEquipClickDeatailInfo : public IBaseUIComponent {
public:
    static constexpr const char* SC_UI_FILE_PATH = "ui/hero_interface_equipment_list_10_list_1.csb";

    static HeroEquipClickDeatailInfo* createCell();

    /// The maximum level given is not read: the table row has it.
    void initData(EquipType type, const EquipData& piece, int maxLevel, int exclusiveHeroId);
    engine::Size getDolayOutSize(const EquipData& piece);

    /// A button stays shown, with its action, until the row is made anew.
    void setShowWearButton(const SSString& textId, int configId, std::function<void()> callback);
    void setShowMakeEquip(const SSString& textId, int configId);
    void setShowStrong(const SSString& textId, int configId, std::function<void()> callback);
    void setShowCompare(const SSString& textId, std::function<void()> callback);
    void setKeyIdAndHeroID(int keyId, int heroId);
    void setPanelContentSize(engine::Size size);

    void onclickButtonWearOrChange();
    void onClickButtonMakeEquip();
    void onClickButtonStrongOrCompare();

    int getForgeConfigId() const { return m_forgeConfigId; }
    engine::Size getCurrentSize() const { return m_currentSize; }

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr& onClickPtr) override;

private:
    /// Fills the attribute rows into `list`, or measures them without keeping them; returns their height, or
    /// nothing when a row could not be made.
    std::optional<float> fillAttributes(engine::ListView* list, const Stu_Equip_Cfg& row, const EquipData& piece,
                                        int exclusiveHeroId, bool measuring);
    /// Makes the panel taller by what the rows need beyond the list.
    void growTo(float rowsHeight);

    engine::Node* m_pIconHolder = nullptr;
    engine::Text* m_pTextEquipment_name = nullptr;
    engine::Text* m_pTextEquipment_lv = nullptr;
    engine::Text* m_pTextEquipment_Upper_limit = nullptr;
    engine::Text* m_pTextEquipment_Fighting = nullptr;
    engine::Text* m_pTextEquipment_Upper_limit_add = nullptr;
    engine::Text* m_pTextWear = nullptr;
    engine::Text* m_pTextBuild = nullptr;
    engine::Text* m_pTextStrengthen = nullptr;
    engine::ListView* m_pListViewAttributes = nullptr;
    engine::Button* m_pBtnWear = nullptr;
    engine::Button* m_pBtnBuild = nullptr;
    engine::ImageView* m_pImgStrengthen = nullptr;
    engine::ImageView* m_pImgCompared = nullptr;
    engine::Button* m_pBtnStrengthen = nullptr;
    engine::Widget* m_pPanel = nullptr;
    SSString m_levelTextId;
    SSString m_maxLevelTextId;
    SSString m_powerTextId;

    engine::Size m_baseSize;
    engine::Size m_listSize;
    engine::Size m_currentSize;
    int m_forgeConfigId = 0;
    int m_keyId = 0;
    int m_heroId = 0;
    std::function<void()> m_onWear;
    std::function<void()> m_onThird;
};
