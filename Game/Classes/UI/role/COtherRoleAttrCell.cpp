/*
 * Binds eleven value labels with their layout templates, then writes a record into them. Row
 * numbers run from 1 as in the widget names, so element 0 of both arrays stays unused.
 */
#include "UI/role/COtherRoleAttrCell.h"

#include "Engine/widgets/Text.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/role/RoleAttrRows.h"
#include "base/SSString.h"
#include "net/messages/player.h"

using namespace engine;

COtherRoleAttrCell* COtherRoleAttrCell::create()
{
    return createFromFile<COtherRoleAttrCell>(SC_UI_FILE_PATH);
}

void COtherRoleAttrCell::bindController(const Finder& find, const BindByName&, const BindByPtr&)
{
    for (int i = 1; i <= kRows; ++i) {
        fillText(find.optional<Text>(SSString("m_pTextAttrTitle_{1}").format(i).AsStdString()));
        Text* const value = find.optional<Text>(SSString("m_pTextAttrValue_{1}").format(i).AsStdString());
        m_values[static_cast<size_t>(i)] = value;
        // The template is read at binding, before updateUI replaces the label's text, so later
        // records can use it again.
        if (value)
            m_templates[static_cast<size_t>(i)] = ownTextId(value).AsStdString();
    }
    fillText(find.optional<Text>("m_pTextAttributes_0"));
}

void COtherRoleAttrCell::updateUI(const OtherAttr& record)
{
    for (int row = 1; row <= kRows; ++row) {
        Text* const label = m_values[static_cast<size_t>(row)];
        if (!label)
            continue;
        // kOtherAttrRows maps a row to its statistic: row 1 reads its entry 0, and that entry is
        // the index into details.
        const int32_t value = record.details[static_cast<size_t>(kOtherAttrRows[static_cast<size_t>(row - 1)])];
        const AttrRowKind kind = row == kOtherAttrPercentRow ? AttrRowKind::Percent : AttrRowKind::Count;
        setText(label, m_templates[static_cast<size_t>(row)], attrRowText(kind, value));
    }
}
