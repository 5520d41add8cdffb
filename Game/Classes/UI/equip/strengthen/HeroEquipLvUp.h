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
struct CMSG_EQUIP_OPERATE_RESULT;
struct Stu_Equip_Cfg;

/// Raises a piece's level for crystal, one level at a time or in one go up to the level its forge allows, and pays
/// what crystal is missing with gold once the player agrees.
class HeroEquipLvUp : public IUniqueDialog<HeroEquipLvUp> {
public:
    /// What the level-up effect is.
    static constexpr int kUpgradeEffect = 1094;

    struct ShowData {
        int32_t keyId = 0;
        int32_t heroId = 0;
    };

    HeroEquipLvUp();
    ~HeroEquipLvUp() override;

    const char* getUIFilePath() const override { return "ui/hero_interface_equipment_list_3.csb"; }
    /// Only the first show names the piece; a later one changes nothing.
    void handleCustomData(const ShowData& data);
    void initData(const ShowData&) {}

    /// Redraws the view of one level; the key id of the piece that changed is not read.
    void updateUI(int keyId = 0);
    void showUpgradeEffect();

    using IUniqueDialog::onMainPlayerAttrChange;
    void onMainPlayerAttrChange(AttributeNumber attribute) override;

    void onClickNormalLvUp();
    void onClickGoldLvUp();
    void onClickOneKeyLvUp();
    void onClickDownLv();
    void onClickAddResource();
    void onClickShareEquip();

    bool isOneKey() const { return m_oneKey; }
    int getTargetLevel() const { return m_targetLevel; }
    int64_t getGoldPrice() const { return m_goldPrice; }
    int getSentCount() const { return m_sent; }

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr& onClickPtr) override;
    void initControls() override;

private:
    /// The result of the player's request plays its effect here; the equipment manager shows its tip.
    void onOperateResult(const CMSG_EQUIP_OPERATE_RESULT& message);
    /// The crystal held against `cost`, in red when short.
    void showCrystal(int64_t cost);
    /// The gold that pays the missing crystal.
    void showGoldPrice(int64_t price);
    void showLevels(int level, int shownNext);
    void send(bool useGold, int targetLevel);

    int m_keyId = 0;
    int m_heroId = 0;
    int64_t m_goldPrice = 0;
    bool m_oneKey = false;
    int m_targetLevel = 0;
    int m_sent = 0;

    engine::Text* m_pTextInfo = nullptr;
    engine::Text* m_pTextEquipment_lv_add = nullptr;
    engine::Text* m_pTextDemand_num = nullptr;
    engine::Text* m_pTextHave_Resources_num = nullptr;
    engine::Text* m_pTextGold_upgrade = nullptr;
    engine::Text* m_pTextGold_upgrade_num = nullptr;
    engine::Text* m_pTextUpgrade = nullptr;
    engine::Button* m_pBtnUpgrade = nullptr;
    engine::Button* m_pBtnGold_upgrade = nullptr;
    engine::Button* m_pBtnShare = nullptr;
    engine::Button* m_pBtnShareMax = nullptr;
    SSString m_nextLevelTextId;
    SSString m_demandTextId;
    SSString m_heldTextId;
    SSString m_priceTextId;
    SSString m_upgradeTextId;
    EquipHeader m_header;
};

/// The crystal that raising a piece from `level` to `target` costs: the stage rows of the levels passed, a missing
/// row costing nothing.
int64_t equipLevelUpCost(const Stu_Equip_Cfg& row, int level, int target);
