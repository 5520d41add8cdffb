/*
 * Pairs a portrait's picture with its id, which initUI stores even when the path is empty, so
 * getID answers with the id last given.
 */
#include "UI/role/CRoleHead.h"

#include "Engine/widgets/ImageView.h"
#include "UI/framework/WidgetUtils.h"

CRoleHead* CRoleHead::create()
{
    return createFromFile<CRoleHead>(SC_UI_FILE_PATH);
}

void CRoleHead::bindController(const Finder& find, const BindByName&, const BindByPtr&)
{
    find(m_pImgHerohead, "m_pImgHerohead");
}

void CRoleHead::initUI(int id, const std::string& path)
{
    m_id = id;
    if (!path.empty() && m_pImgHerohead)
        setImageTexture(m_pImgHerohead, path);
}
