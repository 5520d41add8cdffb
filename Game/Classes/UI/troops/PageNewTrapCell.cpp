/*
 * Shows one trap's picture from its own small layout and switches it between a grey normal icon
 * and a coloured selected one. initData has to come first: until it has set the config, the
 * picture methods leave the texture alone. Scale is applied to the layer and opacity to the
 * picture.
 */
#include "UI/troops/PageNewTrapCell.h"

#include "Engine/widgets/ImageView.h"
#include "UI/framework/WidgetUtils.h"
#include "config/city/CTrapConfigManager.h"

#include <algorithm>

PageNewTrapCell* PageNewTrapCell::createPageNewBuildingCell()
{
    return createFromFile<PageNewTrapCell>("ui/trap_list_3.csb");
}

void PageNewTrapCell::bindController(const Finder& find, const BindByName&, const BindByPtr&)
{
    find(m_pImgtrap, "m_pImgtrap");
    find(m_pLayertrap_list_3, "m_pLayertrap_list_3");
    safeVisible(find.get("m_pLayerlomo"), false);
    if (m_pImgtrap)
        m_pImgtrap->setPictureMode(engine::PictureMode::Fit);
}

void PageNewTrapCell::initData(const PageNewTrapData& data)
{
    // Only the pointer is kept, so the config record must outlive the cell.
    m_config = data.config;
    refreshUI();
}

void PageNewTrapCell::refreshUI()
{
    if (m_config)
        setImageTexture(m_pImgtrap, m_config->pitfall_icon);
}

void PageNewTrapCell::showHighLightIcon()
{
    if (m_config)
        setImageTexture(m_pImgtrap, m_config->pitfall_select_icon);
    // Undoes the grey of showIcon; refreshUI changes the texture alone and leaves the grey as it
    // is.
    SetSpriteGray(m_pImgtrap, false);
}

void PageNewTrapCell::showIcon()
{
    if (m_config)
        setImageTexture(m_pImgtrap, m_config->pitfall_icon);
    SetSpriteGray(m_pImgtrap, true);
}

void PageNewTrapCell::setPageScal(float scale)
{
    if (m_pLayertrap_list_3)
        m_pLayertrap_list_3->setScale(scale);
}

void PageNewTrapCell::setPageOpti(int opacity)
{
    // Clamped before the narrowing, since 300 would otherwise wrap to 44 and -1 to 255.
    if (m_pImgtrap)
        m_pImgtrap->setOpacity(static_cast<uint8_t>(std::clamp(opacity, 0, 255)));
}
