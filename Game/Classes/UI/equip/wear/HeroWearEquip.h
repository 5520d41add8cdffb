#pragma once

#include "UI/equip/wear/EquipPieceTable.h"
#include "UI/framework/dialog/IUniqueDialog.h"
#include "base/SSString.h"
#include "config/enums/EquipType.h"
#include "net/messages/equip.h"

#include <cstdint>
#include <vector>

namespace engine {
class Button;
class Text;
} // namespace engine
class HeroEquipClickDeatailInfo;

/// One slot of one hero: what the hero wears there, a take-off button, and the warehouse's pieces of the slot's type,
/// each of which unfolds a detail with its wear and compare buttons.
class HeroWearEquip : public IUniqueDialog<HeroWearEquip> {
public:
    static constexpr int kChangeEffect = 1094;

    struct ShowData {
        int32_t heroId = 0;
        EquipType type = EquipType::Weapon;
    };

    HeroWearEquip();
    ~HeroWearEquip() override;

    const char* getUIFilePath() const override { return "ui/hero_interface_equipment_list_10.csb"; }
    void handleCustomData(const ShowData& data) { m_data = data; }
    void initData(const ShowData&) {}

    /// The hero ids are not read: any change redraws this hero.
    void revHeroDataChange(const std::vector<int>& heroIds = {});
    void revEquipActionBack(int keyId);
    void onEquipCellClicked(int row, int position);
    void onClickWearDownEquip();
    void onClickGoToGetEquip();
    void playChangeEquipEffect();

    using IUniqueDialog::onMainPlayerAttrChange;
    void onMainPlayerAttrChange(AttributeNumber attribute) override;
    bool getWidgetAsync(const std::string& name, const WidgetCallback& callback) override;

    const std::vector<EquipData>& getPieces() const { return m_pieces.pieces(); }
    const EquipDetailGrid& getGrid() const { return m_pieces.grid(); }
    engine::TableView* getTable() const { return m_pieces.table(); }

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr& onClickPtr) override;
    void initControls() override;

private:
    int wornKeyId() const;
    void buildList();
    /// Gives the unfolded detail of a piece in the store its wear and compare buttons.
    void dressDetail(HeroEquipClickDeatailInfo& detail) const;

    ShowData m_data;
    EquipPieceTable m_pieces;
    bool m_resultSeen = false;
    int64_t m_power = 0;

    engine::Text* m_pTextEquipment_name = nullptr;
    engine::Text* m_pTextEquipment_lv = nullptr;
    engine::Text* m_pTextEquipment_Upper_limit = nullptr;
    engine::Text* m_pTextEquipment_Upper_limit_add = nullptr;
    engine::Text* m_pTextDescription = nullptr;
    engine::Text* m_pTextEquip = nullptr;
    engine::Node* m_pNodePrompt = nullptr;
    engine::Node* m_pPanel = nullptr;
    engine::Button* m_pBtnRemove = nullptr;
    engine::Button* m_pBtnGo = nullptr;
    SSString m_levelTextId;
    SSString m_maxLevelTextId;
};
