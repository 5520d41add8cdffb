/*
 * Answers a row's size from its content and carries the template's show type into its clones.
 */
#include "UI/mail/cells/IBaseMailCell.h"

engine::Size IBaseMailCell::getSize(unsigned)
{
    return getContentSize();
}

void IBaseMailCell::onCloned(const engine::Node& source)
{
    IBaseUIComponent::onCloned(source);
    if (const auto* model = dynamic_cast<const IBaseMailCell*>(&source))
        m_showType = model->m_showType;
}
