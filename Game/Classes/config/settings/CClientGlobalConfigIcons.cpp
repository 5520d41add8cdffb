/*
 * Fills the icon, race, army-type and message-box maps from two XML files, storing rows by id, so
 * a repeated id keeps the later row. The three icon loops share one scratch record, and their
 * order matters: the last starts from whatever the earlier ones left in it.
 */
#include "config/settings/CClientGlobalConfig.h"

#include "config/TableReader.h"

namespace {

void readIcon(TableRow row, UICommonIcon& icon)
{
    row.read("ID", icon.ID);
    row.read("note", icon.note);
    row.read("Icon", icon.Icon);
    row.read("Image", icon.Image);
    row.read("tid", icon.tid);
}

} // namespace

void CClientGlobalConfig::loadUICommonIconCfg()
{
    const TableFile file("resource/xml/ui_common_icon.xml");
    UICommonIcon icon;
    for (const TableRow row : file.root().child("Race").children("List")) {
        // Starting afresh keeps a race from inheriting fields of the row before it.
        icon = {};
        readIcon(row, icon);
        m_races[icon.ID] = icon;
    }
    for (const TableRow row : file.root().child("ArmyType").children("List")) {
        icon = {};
        readIcon(row, icon);
        row.read("build", icon.build);
        m_armyTypes[icon.ID] = icon;
    }
    // These rows repeat what they leave out from the row read before, whichever section that was in.
    for (const TableRow row : file.rows("List")) {
        // No reset here: if a row with an Image is followed by one giving just an ID, the second
        // is stored with the same Image.
        readIcon(row, icon);
        row.read("descripe", icon.descripe);
        row.read("big_image", icon.big_image);
        m_commonIcons[icon.ID] = icon;
    }
}

void CClientGlobalConfig::loadMessgboxConfig()
{
    const TableFile file("resource/xml/client_system_box.xml");
    for (const TableRow row : file.rows()) {
        m_messageBoxes[row.integer("id")] = {
            .id = row.integer("id"),
            .type = row.get<MessageBoxConfig::Kind>("type"),
            .event = row.integer("event"),
            .title = row.text("title"),
            .content = row.text("content"),
            .button = row.text("button"),
            .icon_path = row.text("icon_path"),
        };
    }
}
