/*
 * Reads the city's burning and recovery settings into one struct that every row of the file writes
 * to, so a later row overrides an earlier one.
 */
#include "config/city/CCityHpConfig.h"

#include "config/TableReader.h"

bool CCityHpConfig::loadConfig()
{
    const TableFile file("resource/xml/city_hp.xml");
    for (const TableRow row : file.root().childrenFrom("list")) {
        const auto readIfPresent = [row](const char* name, int& field) {
            // Without this check, a later row that leaves an attribute out would not keep the
            // value already in the field.
            if (row.has(name)) {
                field = row.integer(name);
            }
        };
        readIfPresent("BurnTime", m_info.BurnTime);
        readIfPresent("DeductTime", m_info.DeductTime);
        readIfPresent("DeductWear", m_info.DeductWear);
        readIfPresent("ReplyWear", m_info.ReplyWear);
        readIfPresent("ReplyTime", m_info.ReplyTime);
        row.read("OutfireGold", m_info.OutfireGold);
    }
    return static_cast<bool>(file.root().child("list"));
}
