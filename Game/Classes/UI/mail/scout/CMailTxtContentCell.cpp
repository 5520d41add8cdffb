/*
 * Shows one styled paragraph and resizes its row to it; setData only stores the text, so refreshUI
 * must follow.
 */
#include "UI/mail/scout/CMailTxtContentCell.h"

#include "Engine/widgets/Text.h"
#include "UI/framework/TextStyling.h"
#include "UI/mail/ReportRowSizing.h"

CMailTxtContentCell* CMailTxtContentCell::create()
{
    return createFromFile<CMailTxtContentCell>(SC_UI_FILE_PATH);
}

void CMailTxtContentCell::bindController(const Finder& find, const BindByName&, const BindByPtr&)
{
    find(m_pTextTxt, "m_pTextTxt");
}

void CMailTxtContentCell::setTextCenter()
{
    if (m_pTextTxt)
        m_pTextTxt->setVerticalAlignment(engine::TextVAlign::Center);
}

void CMailTxtContentCell::refreshUI()
{
    if (!m_pTextTxt)
        return;
    // Read before the text changes, as the row moves by the difference: 20 high before and 68
    // after adds 48, while 20 to 15 takes off 5.
    const engine::Size before = m_pTextTxt->getContentSize();
    m_pTextTxt->setTextAreaSize({before.width, 0});
    m_text.applyTo(m_pTextTxt);
    m_pTextTxt->setContentSize(m_pTextTxt->getRenderedSize());
    growRow(*this, getRootNode(), m_pTextTxt->getContentSize().height - before.height);
}
