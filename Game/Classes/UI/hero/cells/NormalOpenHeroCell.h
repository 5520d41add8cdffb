#pragma once

#include "UI/hero/cells/HeroCell.h"
#include "base/SSString.h"
#include "config/enums/EquipType.h"

#include <array>

class ClientHeroInfo;
namespace engine {
class ImageView;
class Text;
} // namespace engine

/// An owned hero in the roster's normal view: portrait, name, level, power, soldiers and the four equipment slots,
/// each of which leads to what can be done with it. A tap elsewhere opens the hero in detail.
class NormalOpenHeroCell : public HeroCell {
public:
    static constexpr const char* SC_UI_FILE_PATH = "ui/hero_campsite_open_1.csb";
    static constexpr int kSlotCount = 4;

    NormalOpenHeroCell() : HeroCell(HeroType::Open, HeroCampsiteType::Normal) {}

    static HeroCell* createCell() { return make<NormalOpenHeroCell>(); }
    const char* getFilePath() const override { return SC_UI_FILE_PATH; }
    void setHeroID(int heroId) override;
    /// Also "equip/<slot index>/<control of that slot's icon>".
    bool getWidgetAsync(const std::vector<std::string>& parts, const WidgetCallback& callback) override;
    void onCellClicked();

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr& onClickPtr) override;

private:
    void showEquipment(const ClientHeroInfo& hero);
    void openCompare(EquipType type, int keyId) const;

    engine::ImageView* m_pImageHero = nullptr;
    engine::ImageView* m_pImgHero_photo = nullptr;
    engine::Text* m_pTextLevel = nullptr;
    engine::Text* m_pTextNumber = nullptr;
    engine::Text* m_pTextSoiderNum = nullptr;
    engine::Text* m_pTextName = nullptr;
    engine::Text* m_pTextHeroPower = nullptr;
    SSString m_levelTextId;
    SSString m_numberTextId;
    SSString m_soldierTextId;
    SSString m_nameTextId;
    SSString m_powerTextId;
    std::array<engine::Widget*, kSlotCount> m_equipHolders{};
};

/// Opens one of the player's heroes in detail.
void openHeroDetail(int heroId);
/// Opens any hero of the table in the handbook.
void openHandbookDetail(int heroId);
