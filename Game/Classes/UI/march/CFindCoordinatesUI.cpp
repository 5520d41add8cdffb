/*
 * Asks for a kingdom and a tile and moves the world map there. The starting values go from
 * ShowData through the members into the text fields; from then on the fields are what counts, and
 * onClick reads them and not the members. A kingdom that the server list refuses leaves the dialog
 * open for another try.
 */
#include "UI/march/CFindCoordinatesUI.h"

#include "Engine/widgets/Text.h"
#include "Engine/widgets/TextField.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/framework/messagebox/CMessageBoxMgr.h"
#include "base/SSString.h"
#include "config/text/TextConfigManager.h"
#include "data/player/CUserManager.h"
#include "map/world/RurerevMap.h"

#include <string>

bool canLookAtServer(int serverId)
{
    const SServerInfo* server = CUserManager::singleton()->getServerInfo(serverId);
    return server && server->closed == 0;
}

void CFindCoordinatesUI::handleCustomData(const ShowData& data)
{
    store(data);
}

void CFindCoordinatesUI::initData(const ShowData& data)
{
    // On an open dialog this changes only the members. The fields are not written again, so the go
    // button still follows what they show.
    store(data);
}

void CFindCoordinatesUI::store(const ShowData& data)
{
    m_serverId = data.serverId;
    m_x = data.x;
    m_y = data.y;
}

void CFindCoordinatesUI::bindController(const Finder& find, const BindByName& onClick, const BindByPtr&)
{
    for (const char* label : {"m_pTextTitle", "m_pTextKing", "m_pTextX", "m_pTextY", "m_pTextBtntext"})
        fillText(find.get<engine::Text>(label));
    find(m_pTextFieldName, "m_pTextFieldName");
    find(m_pTextFieldX, "m_pTextFieldX");
    find(m_pTextFieldY, "m_pTextFieldY");
    // The table copies the field pointers, so it has to be built after the three lookups above. A
    // field that the layout lacks stays null and is skipped in the loop.
    const struct {
        engine::TextField* field;
        const char* style;
        int value;
    } fields[] = {
        {m_pTextFieldName, "map_ui_look_rurerev_text", m_serverId},
        {m_pTextFieldX, "map_ui_look_pos_x", m_x},
        {m_pTextFieldY, "map_ui_look_pos_y", m_y},
    };
    for (const auto& [field, style, value] : fields) {
        if (!field)
            continue;
        TextConfigManager::singleton()->getConfig(style).applyTo(field);
        field->setPlaceholder("");
        field->setString(std::to_string(value));
        // The player types a fresh value rather than editing the old one.
        field->setEventCallback([](engine::TextField* sender, engine::TextField::Event event) {
            if (event == engine::TextField::Event::AttachKeyboard)
                sender->setString("");
        });
    }
    onClick("m_pButtonLook", [this] { this->onClick(); });
}

void CFindCoordinatesUI::initControls()
{
    // Plain digits: a grouped "1,024" would read back as 1.
    setString(m_pTextFieldX, std::to_string(m_x));
    setString(m_pTextFieldY, std::to_string(m_y));
}

void CFindCoordinatesUI::onClick()
{
    const auto typed = [](const engine::TextField* field) {
        // A missing field reads as 0, and for the kingdom that 0 still has to pass
        // canLookAtServer.
        return field ? SSString::toInteger(field->getString().c_str()) : 0;
    };
    const int x = typed(m_pTextFieldX);
    const int y = typed(m_pTextFieldY);
    const int serverId = typed(m_pTextFieldName);
    // Only the kingdom is checked here, before the map is touched; refusing it returns without
    // closing, so the player's entries stay.
    if (!canLookAtServer(serverId)) {
        CMessageBoxMgr::singleton()->showConfirm("map_ui_look_error_note", nullptr, "item_pop_btn_01");
        return;
    }
    RurerevMap::getInstance()->focusPos(serverId, {static_cast<float>(x), static_cast<float>(y)});
    close();
}
