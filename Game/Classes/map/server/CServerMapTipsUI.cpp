/*
 * Shows one of two texts in a single scrolling label, and the buttons swap the text. The first
 * page is chosen when the controls are set up.
 */
#include "map/server/CServerMapTipsUI.h"

#include "Engine/widgets/ListView.h"
#include "Engine/widgets/Text.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/framework/reader/LayoutTexts.h"

void CServerMapTipsUI::bindController(const Finder& find, const BindByName& onClick, const BindByPtr&)
{
    onClick("m_pBtnImmigrant", [this] { onClickImmigrant(); });
    onClick("m_pBtnCampaign", [this] { onCampaign(); });
    for (const char* caption : {"m_pTextBtnImmigrant", "m_pTextCampaign"}) {
        if (auto* label = find.optional<engine::Text>(caption))
            localiseLayoutText(*label);
    }
    m_pTextImmigrant = find.optional<engine::Text>("m_pTextImmigrant");
    // Taken before any page is shown, because showPage changes the label's size.
    if (m_pTextImmigrant)
        m_bodySize = m_pTextImmigrant->getContentSize();
    m_pListView = find.optional<engine::ListView>("m_pListView");
}

void CServerMapTipsUI::onClickImmigrant()
{
    showPage("move_server_note_text_1");
}

void CServerMapTipsUI::onCampaign()
{
    showPage("move_server_note_text_2");
}

void CServerMapTipsUI::showPage(const char* textId)
{
    if (m_pTextImmigrant) {
        setText(m_pTextImmigrant, textId);
        // The area goes back to the layout's size before measuring, so a page is not wrapped to
        // the size of the one before. The list then needs a new layout to take in the measured
        // height.
        m_pTextImmigrant->setTextAreaSize(m_bodySize);
        m_pTextImmigrant->setContentSize(m_pTextImmigrant->getRenderedSize());
    }
    if (m_pListView) {
        m_pListView->requestDoLayout();
        m_pListView->jumpToTop();
    }
}
