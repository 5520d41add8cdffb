/*
 * Shows one building's picture as a page and keeps the records and image paths behind it. initData
 * fills the page, after which its owner can scale, fade or grey it. Scaling acts on the whole list
 * layer, while opacity and grey touch the picture alone.
 */
#include "UI/city/building/PageNewBuildingCell.h"

#include "Engine/widgets/ImageView.h"
#include "UI/framework/WidgetUtils.h"
#include "config/city/CClientBuildingConfigManager.h"

#include <algorithm>

PageNewBuildingCell* PageNewBuildingCell::createPageNewBuildingCell()
{
    return createFromFile<PageNewBuildingCell>("ui/create_page_list.csb");
}

void PageNewBuildingCell::bindController(const Finder& find, const BindByName&, const BindByPtr&)
{
    find(m_pimgCreate_building, "m_pimgCreate_building");
    find(m_pLayerCreate_list, "m_pLayerCreate_list");
    find(m_pLayerlomo, "m_pLayerlomo");
    // Every building's picture takes the same box, whatever its own size.
    if (m_pimgCreate_building)
        m_pimgCreate_building->setPictureMode(engine::PictureMode::Fit);
}

void PageNewBuildingCell::initData(const PageNewBuildingData& data)
{
    m_info = data.info;
    m_levelInfo = data.levelInfo;
    // Without a record both paths become empty, so nothing of an earlier building remains.
    m_iconPath = m_info ? m_info->small_icon : std::string();
    m_buildImagePath = m_info ? m_info->build_image : std::string();
    setImageTexture(m_pimgCreate_building, m_iconPath);
    safeVisible(m_pLayerlomo, false);
}

void PageNewBuildingCell::setPageScal(float scale)
{
    if (m_pLayerCreate_list)
        m_pLayerCreate_list->setScale(scale);
}

void PageNewBuildingCell::setPageOpti(int opacity)
{
    // Clamped before the narrowing: 300 becomes 255, where a bare cast to eight bits would give
    // 44.
    if (m_pimgCreate_building)
        m_pimgCreate_building->setOpacity(static_cast<uint8_t>(std::clamp(opacity, 0, 255)));
}

void PageNewBuildingCell::showHighLightIcon()
{
    SetSpriteGray(m_pimgCreate_building, false);
}

void PageNewBuildingCell::showIcon()
{
    SetSpriteGray(m_pimgCreate_building, true);
}
