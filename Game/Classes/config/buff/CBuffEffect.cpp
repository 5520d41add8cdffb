/*
 * Loads bonus rows by effect id, compares their limits and builds their texts. The name and value
 * texts are made from the fields on first request. They are then cached, so the fields must be
 * final before either is asked for.
 */
#include "config/buff/CBuffEffect.h"

#include "base/NumberValue.h"
#include "config/TableReader.h"

const std::string& Buff_Effect_Data::getNameTid() const
{
    if (m_nameTid.empty()) {
        m_nameTid = "Effect";
        const auto append = [this](auto number) { m_nameTid += '_' + std::to_string(static_cast<int>(number)); };
        append(Type);
        append(Target);
        append(Range);
        // std::map iterates by key, so the order of the limits in the file does not affect the
        // name.
        for (const auto& [kind, value] : Limit) {
            append(kind);
            append(value);
        }
    }
    return m_nameTid;
}

const std::string& Buff_Effect_Data::getValueString() const
{
    if (m_valueText.empty()) {
        // Integer division cuts off the fraction of a percent: 1250 gives "12%".
        m_valueText = Vtype == kPercentage ? std::to_string(Value / 100) + '%' : std::to_string(Value);
    }
    return m_valueText;
}

void CBuffEffect::loadConfig()
{
    const TableFile file("resource/xml/buff_effect.xml");
    for (const TableRow row : file.root().childrenFrom("List")) {
        int id = 0;
        if (!row.read("EffectID", id)) {
            continue;
        }
        Buff_Effect_Data& effect = m_effects[id];
        effect.EffectID = id;
        row.read("Value", effect.Value);
        row.read("Vtype", effect.Vtype);
        row.read("Target", effect.Target);
        row.read("Range", effect.Range);
        row.read("Type", effect.Type);
        row.read("Source", effect.Source);
        row.read("Icon", effect.Icon);
        for (const auto& [kind, value] : row.pairs("Limit")) {
            effect.Limit[kind] = value;
        }
    }
}

bool CBuffEffect::bEffectLimit(const std::map<int, int>& first, const std::map<int, int>& second)
{
    for (const auto& [kind, value] : first) {
        // A kind missing from the second set reads 0, which never conflicts: {1: 5} excludes {1:
        // 6} but not {2: 6}.
        const int other = findValue(second, kind);
        if (value != 0 && other != 0 && value != other) {
            return true;
        }
    }
    return false;
}
