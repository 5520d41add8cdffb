/*
 * Shows the player's own statistics by a row table: binding puts 0 in the value labels, and
 * updateUI looks up a row's rule, reads its statistic and rewrites the label where needed. Labels
 * count rows from 1, while m_shown is indexed by statistic number and remembers the last value
 * read.
 */
#include "UI/role/CRoleAttrCell.h"

#include "Engine/widgets/Text.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/role/RoleAttrRows.h"
#include "base/SSString.h"
#include "config/text/TextConfigManager.h"

using namespace engine;

CRoleAttrCell* CRoleAttrCell::create()
{
    return createFromFile<CRoleAttrCell>(SC_UI_FILE_PATH);
}

void CRoleAttrCell::bindController(const Finder& find, const BindByName&, const BindByPtr&)
{
    const TextInfo& valueStyle = TextConfigManager::singleton()->getConfig("lord_info_combat_wins_num");
    for (int i = 1; i <= kRows; ++i) {
        fillText(find.optional<Text>(SSString("m_pTextAttrTitle_{1}").format(i).AsStdString()));
        Text* const value = find.optional<Text>(SSString("m_pTextAttrValue_{1}").format(i).AsStdString());
        m_values[static_cast<size_t>(i)] = value;
        // m_shown starts at zero too, so a count that is 0 in the first record is skipped and this
        // text stays right.
        if (value)
            setStyledText(value, valueStyle, "0");
    }
    for (const char* heading :
         {"m_pTextAttributes_0", "m_pTextAttributes_1", "m_pTextAttributes_2", "m_pTextAttributes_3"})
        fillText(find.optional<Text>(heading));
}

void CRoleAttrCell::updateUI(const MyAttr& record)
{
    for (int row = 1; row <= kRows; ++row) {
        Text* const label = m_values[static_cast<size_t>(row)];
        if (!label)
            continue;
        const AttrRow& rule = kRoleAttrRows[static_cast<size_t>(row - 1)];
        const auto number = static_cast<size_t>(rule.number);
        const uint32_t value = ownStatistic(record, number);
        const bool changed = value != m_shown[number];
        m_shown[number] = value;
        // Rows of other kinds are rewritten on each call, even when the number is the same.
        if (rule.kind == AttrRowKind::Count && !changed)
            continue;
        setString(label, attrRowText(rule.kind, value));
    }
}
