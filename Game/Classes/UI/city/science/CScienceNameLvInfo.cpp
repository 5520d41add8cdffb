/*
 * Fills the badge of a research node with its name and level, and switches its background between
 * yellow and grey.
 */
#include "UI/city/science/CScienceNameLvInfo.h"

#include "Engine/widgets/ImageView.h"
#include "Engine/widgets/Text.h"
#include "UI/framework/WidgetUtils.h"
#include "config/text/TextConfigManager.h"

void CScienceNameLvInfo::bindController(const Finder& find, const BindByName&, const BindByPtr&)
{
    find(m_pTextName, "m_pTextName");
    find(m_pTextOne, "m_pTextOne");
    find(m_pImgBg, "m_pImgBg");
    find(m_pImgGray, "m_pImgGray");
    find(m_pImgYellow, "m_pImgYellow");
    // Both backgrounds start hidden; neither appears until setShowYellowImg picks one.
    safeVisible(m_pImgGray, false);
    safeVisible(m_pImgYellow, false);
}

void CScienceNameLvInfo::initData(int level, int highest, const std::string& textId, const TextInfo& name)
{
    if (!m_pTextName || !m_pImgBg || !m_pTextOne)
        return;
    setText(m_pTextOne, textId, level, highest);
    // The width is fixed and the height left open before the text is set, so a long name wraps.
    // The control can take the rendered size only after that.
    m_pTextName->setTextAreaSize({m_pTextName->getContentSize().width, 0});
    setText(m_pTextName, "type_paging_name", name.text);
    m_pTextName->setContentSize(m_pTextName->getRenderedSize());
}

void CScienceNameLvInfo::setShowYellowImg(bool yellow)
{
    safeVisible(m_pImgYellow, yellow);
    safeVisible(m_pImgGray, !yellow);
}
