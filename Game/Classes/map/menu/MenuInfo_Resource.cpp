/*
 * Fills a resource field's panel: the name line, the icon and the amount. bindController keeps the
 * name label's text id as a format, which initInfo later fills in for a free field.
 */
#include "map/menu/MenuInfo_Resource.h"

#include "Engine/widgets/ImageView.h"
#include "Engine/widgets/Text.h"
#include "UI/framework/WidgetUtils.h"
#include "config/map/CResourceConfig.h"
#include "map/menu/MapMenuRules.h"

#include <cstdio>

MenuInfo_Resource* MenuInfo_Resource::create()
{
    return createFromFile<MenuInfo_Resource>("ui/building_text.csb");
}

void MenuInfo_Resource::bindController(const Finder& find, const BindByName& onClick, const BindByPtr& onClickPtr)
{
    MenuInfo_CoordOnly::bindController(find, onClick, onClickPtr);
    find(m_pTextCurrency_Value, "m_pTextCurrency_Value");
    find(m_pTextMenu_lv, "m_pTextMenu_lv");
    find(m_pImageCurrency, "m_pImageCurrency");
    // Taken at binding, before initInfo writes a finished name into the same label.
    m_nameFormat = ownTextId(m_pTextMenu_lv).AsStdString();
}

void MenuInfo_Resource::initInfo(const MapResourceModel::ResourceSyncInfo& record, const SResourceConfigInfo* row)
{
    // Occupant 0 means a free field. If its config row is missing too, the line keeps what it
    // showed.
    if (record.occupantId == 0) {
        if (row)
            setText(m_pTextMenu_lv, m_nameFormat, tableText(row->name), row->lv);
        return;
    }
    setString(m_pTextMenu_lv, mapmenu::nameWithLeague(record.occupantLeagueShortName, record.occupantName));
}

void MenuInfo_Resource::setResource(const std::string& iconPath, int amount)
{
    setImageTexture(m_pImageCurrency, iconPath);
    char text[16];
    // The longest int, -2147483648, needs 12 bytes with its terminator.
    std::snprintf(text, sizeof text, "%d", amount);
    setString(m_pTextCurrency_Value, text);
}
