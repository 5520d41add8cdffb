#pragma once

#include "UI/framework/dialog/IUniqueDialog.h"
#include "base/SSString.h"
#include "data/item/ClientItem.h"

#include <map>
#include <vector>

namespace engine {
class Button;
class Text;
class Widget;
} // namespace engine
class SimpleTable;

/// What the player has chosen to dismantle: by place in the dialog's list, from 1, a copy of the material whose count
/// is the number chosen (at least 1).
using MaterialChoice = std::map<unsigned, ClientItem>;

/// The rows of four that a list of materials takes.
unsigned materialRowCount(size_t materials);
/// How many of a material one more add or remove changes: 2 to the power of the step a held press has reached, or 1
/// for a step beyond that.
int materialChoiceStep(int step);
/// The crystal that the choice brings, from each material's sell price.
int64_t choiceCrystal(const MaterialChoice& choice);

/// Dismantles materials for crystal: lists the player's materials four to a row, lets the player choose how many of
/// each to give up and hands the choice in as an item sale.
class EquipMaterialDel : public IUniqueDialog<EquipMaterialDel> {
public:
    static constexpr const char* SC_UI_FILE_PATH = "ui/hero_interface_equipment_dismantling.csb";
    static constexpr unsigned kPerRow = 4;

    /// Shared with the rows, which change it.
    static MaterialChoice& choice();

    EquipMaterialDel();
    ~EquipMaterialDel() override;

    const char* getUIFilePath() const override { return SC_UI_FILE_PATH; }

    using IUniqueDialog::onMainPlayerAttrChange;
    void onMainPlayerAttrChange(AttributeNumber attribute) override;

    void choiceItemLogic();
    void itemChoiceActionBack(unsigned position);
    void onClickMaterilDel();

    const std::vector<ClientItem>& getMaterials() const { return m_materials; }
    SimpleTable* getTable() const { return m_table; }

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr& onClickPtr) override;
    void initControls() override;

private:
    std::vector<ClientItem> m_materials;
    SimpleTable* m_table = nullptr;
    int64_t m_crystalBefore = 0;
    engine::Text* m_pTextMaterial = nullptr;
    engine::Text* m_pTextMaterial_obtain = nullptr;
    engine::Text* m_pTextTitle = nullptr;
    engine::Widget* m_pLayerList = nullptr;
    SSString m_crystalTextId;
    SSString m_obtainTextId;
    SSString m_titleTextId;
};
