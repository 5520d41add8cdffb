#include "UI/role/account/CAccountMailCell.h"

#include "Engine/widgets/ImageView.h"
#include "Engine/widgets/Text.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/framework/reader/Binding.h"
#include "UI/role/account/CAccountMailUI.h"

void CAccountMailCell::bindController(const Finder& find, const BindByName& onClick, const BindByPtr&)
{
    find(m_pimgHide, "m_pimgHide");
    find(m_pTextaccount, "m_pTextaccount");
    onClick("m_pLayerAccount", [this] { onBtnSelect(); });
    safeVisible(m_pimgHide, false);
}

void CAccountMailCell::initUI(CAccountMailUI* owner, const std::string& mail)
{
    m_owner = owner;
    m_mail = mail;
    fillText(m_pTextaccount, mail);
}

void CAccountMailCell::setSelect(bool selected)
{
    safeVisible(m_pimgHide, selected);
}

void CAccountMailCell::onBtnSelect()
{
    if (m_owner)
        m_owner->onSelect(this);
}
