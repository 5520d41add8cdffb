#include "config/buff/CBuffConfig.h"

#include "config/TableReader.h"

void CBuffConfig::init()
{
    const TableFile file("resource/xml/buff.xml");
    for (const TableRow row : file.rows()) {
        BuffData& buff = m_buffs[row.integer("ID")];
        buff = {
            .ID = row.integer("ID"),
            .Time = row.integer("Time"),
            .EffectID = row.integer("EffectID"),
            .Class = row.integer("Class"),
            .Priority = row.integer("Priority"),
            .TimeRule = row.integer("TimeRule"),
        };
        m_byClass[buff.Class].push_back(&buff);
    }
}
