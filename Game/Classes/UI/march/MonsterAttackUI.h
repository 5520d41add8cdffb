#pragma once

#include "UI/framework/component/IBaseUIComponent.h"
#include "UI/framework/dialog/IUniqueDialog.h"
#include "base/SSString.h"

#include <cstdint>
#include <functional>

namespace engine {
class Button;
class ListView;
class Text;
} // namespace engine

struct SMonsterConfigInfo;

/// The next level of monster of a kind that the player may attack: one above the highest he has beaten.
int64_t nextMonsterLevel(const SMonsterConfigInfo& monster);

/// One item that a monster may drop: its icon, which opens the item's tip, and its name.
class MonsterAttackCell : public IBaseUIComponent {
public:
    static constexpr const char* SC_UI_FILE_PATH = "ui/map_attack_1.csb";

    /// Never null: a cell whose layout did not load is empty.
    static MonsterAttackCell* create(int itemId);
    /// An item without a row gets its icon; its name line stays as the layout has it.
    void initData(int itemId);

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr& onClickPtr) override;

private:
    engine::Text* m_pTextItems_box_one = nullptr;
    engine::Node* m_pLayerItme = nullptr;
    SSString m_nameTextId;
};

/// A monster of the map: its name and level, picture and speech, power, the heroes it fights with, what beating it
/// takes and costs, and what it may drop. Its attack button stays grey until the map hands it the attack, which
/// also tells whether the player may attack this level yet, or which hero its first defeat brings.
class MonsterAttackUI : public IUniqueDialog<MonsterAttackUI> {
public:
    struct ShowData {
        uint32_t monsterId = 0;
        /// What the attack button does; without it the button stays grey.
        std::function<void()> onAttack;
    };

    const char* getUIFilePath() const override { return "ui/pve_map_1_monster.csb"; }
    /// The monster, taken before the layout is filled.
    void handleCustomData(const ShowData& data) { m_monsterId = data.monsterId; }
    /// A show for another monster while the dialog is open fills it for that one, with the button grey again.
    void initData(const ShowData& data);

    /// Lets the attack button attack with `onAttack`, unless the monster is above the level the player may attack.
    void setAttackButtonEvent(std::function<void()> onAttack);

    uint32_t getMonsterId() const { return m_monsterId; }

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr& onClickPtr) override;

private:
    void fill();

    uint32_t m_monsterId = 0;
    engine::Button* m_pBtn = nullptr;
    engine::Text* m_pTextMonster = nullptr;
    engine::Text* m_pTextInfo = nullptr;
    engine::Text* m_pTextPveclearance_condition = nullptr;
    engine::Text* m_pTextNeed_energy_num = nullptr;
    engine::Text* m_pTextDialogue = nullptr;
    engine::ImageView* m_pImgHero = nullptr;
    engine::Text* m_pTextTroops = nullptr;
    engine::ListView* m_pListView_Hero = nullptr;
    engine::ListView* m_pListView = nullptr;
    SSString m_conditionTextId;
    SSString m_energyTextId;
    SSString m_troopsTextId;
};
