/*
 * Writes the name and value labels of an attribute row and works out the values behind them.
 * Depending on the show type, the values stand in their own label or are formatted into the name,
 * in which case the value label is hidden. A name that wraps makes the row taller, so a caller
 * that measures the row has to do so after the name is written.
 */
#include "UI/equip/attributes/EquipAttributeRow.h"

#include "Engine/layout/LayoutPass.h"
#include "Engine/widgets/Text.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/framework/component/IBaseUIComponent.h"
#include "config/equip/HeroEquipConfig.h"
#include "config/settings/CClientGlobalConfig.h"

#include <cstdlib>

namespace {

constexpr const char* kBaseName = "herouinew_equiplook_basetype";
constexpr const char* kInactiveName = "equiphandbook_equipcue_exclusive_nonact";
constexpr const char* kValue = "herouinew_equiplvup_basevalue";
/// From this show type on, the values go into the name.
constexpr int kValuesInName = 2;

/// Writes the attribute's name, and grows the row when the name wraps.
void showName(IBaseUIComponent& cell, engine::Text* name, engine::Text* value, const Stu_Equip_ExtraBuff& row,
              bool inactive, bool extra)
{
    if (!name)
        return;
    // The label's size before the new text is set, which is the area that the wrapping below is
    // measured against.
    const engine::Size area = name->getContentSize();
    const TextConfigManager& texts = *TextConfigManager::singleton();
    SSString text = texts.getText(row.NameID);
    if (row.ShowType >= kValuesInName) {
        safeVisible(value, false);
        // The result of each pass is the format of the next, so the entries go in one by one, in
        // their order and whatever the level.
        for (const std::string& entry : row.ShowValue)
            text = SSStringForUI(text).format(SSString(entry));
    }
    // Extra comes before inactive: with both flags set, the quality decides the format.
    const std::string format = extra ? CClientGlobalConfig::singleton()->getEquipExtraNameQuality(row.Quality)
                                     : (inactive ? kInactiveName : kBaseName);
    setText(name, format, text);
    // A row 40 high whose name needs 20 more becomes 60; the root takes the same size before its
    // children are laid out again.
    if (const float taller = setTextAutoMultiline(name, area); taller > 0) {
        const engine::Size size = cell.getContentSize();
        cell.setContentSize({size.width, size.height + taller});
        if (engine::Node* root = cell.getRootNode()) {
            root->setContentSize(cell.getContentSize());
            engine::layOut(root);
        }
    }
}

void showValue(engine::Text* label, const Stu_Equip_ExtraBuff& row, int level, bool extra)
{
    // With no label or no entries, nothing is written and the label keeps its text.
    const std::string* value = label ? equipAttributeValue(row, level) : nullptr;
    if (!value)
        return;
    // The value is formatted first and then wrapped in the text of its quality.
    if (extra)
        setText(label, CClientGlobalConfig::singleton()->getEquipExtraNameQuality(row.Quality),
                tableText(kValue, SSString(*value)));
    else
        setText(label, kValue, SSString(*value));
}

} // namespace

void showEquipAttributeName(IBaseUIComponent& row, engine::Text* name, engine::Text* value,
                            const Stu_Equip_ExtraBuff& attribute, bool inactive, bool extra)
{
    showName(row, name, value, attribute, inactive, extra);
}

void showEquipAttributeValue(engine::Text* value, const Stu_Equip_ExtraBuff& attribute, int level, bool extra)
{
    showValue(value, attribute, level, extra);
}

const std::string* equipAttributeValue(const Stu_Equip_ExtraBuff& row, int level)
{
    // Levels count from 1: of three entries, level 2 takes index 1, while levels 0 and 4 fall back
    // to index 0. The pointer leads into the row and is valid only as long as its entries are.
    if (level >= 1 && static_cast<size_t>(level) <= row.ShowValue.size())
        return &row.ShowValue[static_cast<size_t>(level) - 1];
    return row.ShowValue.empty() ? nullptr : &row.ShowValue.front();
}

int equipAttributeIncrease(const Stu_Equip_ExtraBuff& row, int level, int nextLevel)
{
    // The level comes from the server; without an entry of its own there is nothing to compare with.
    if (level < 1 || nextLevel < 1 || row.ShowValue.size() < static_cast<size_t>(nextLevel))
        return 0;
    // atoi reads the leading number and ignores the rest: from "10%" to "15%" the increase is 5.
    // An entry that starts with no number counts as 0.
    const int next = std::atoi(row.ShowValue[static_cast<size_t>(nextLevel) - 1].c_str());
    const int now = std::atoi(row.ShowValue[static_cast<size_t>(level) - 1].c_str());
    return next - now;
}
