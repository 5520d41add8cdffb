#pragma once

#include "UI/equip/strengthen/EquipHeader.h"
#include "UI/framework/dialog/IUniqueDialog.h"
#include "base/SSString.h"

#include <cstdint>

namespace engine {
class Button;
class ListView;
class Text;
} // namespace engine

/// Strengthens one piece, worn or in the warehouse: shows it with its attributes, and leads to raising its quality,
/// its level and its extra attributes, to sharing it and to wearing it. A greyed action says why it cannot be done.
class HeroEquipStrong : public IUniqueDialog<HeroEquipStrong> {
public:
    struct ShowData {
        int32_t keyId = 0;
        /// 0 for a piece in the warehouse.
        int32_t heroId = 0;
    };

    HeroEquipStrong();
    ~HeroEquipStrong() override;

    const char* getUIFilePath() const override { return "ui/hero_interface_equipment_list_1.csb"; }
    /// Only the first show names the piece: a later one redraws the piece shown.
    void handleCustomData(const ShowData& data);
    void initData(const ShowData& data);
    /// Redraws everything from the manager; the key id of the piece that changed is not read.
    void updateEquipData(int keyId = 0);

    void onClickUpdateQuality();
    void onClickLvUp();
    void onClickEnchant();
    void onClickShare();
    void onClickWearEquip();

    int getKeyId() const { return m_keyId; }
    int getHeroId() const { return m_heroId; }

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr& onClickPtr) override;

private:
    int m_keyId = 0;
    int m_heroId = 0;

    engine::Text* m_pTextInfo = nullptr;
    engine::Button* m_pBtnRise = nullptr;
    engine::Button* m_pBtnupgrade = nullptr;
    engine::Button* m_pBtnRefining = nullptr;
    engine::Button* m_pBtnRiseRefresh = nullptr;
    SSString m_infoTextId;
    EquipHeader m_header;
};

/// Why the level-up of a piece is greyed: a forge too low, the highest level, or a quality too low; no tip for a
/// mere shortage of crystal, which the price shows.
void buttonUnbrightReason(int keyId);
