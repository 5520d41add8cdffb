/*
 * Fills one menu entry with its text and a striped background, and passes a click on with the
 * index the entry was last given.
 */
#include "UI/league/contribution/GuildContributionMenuText.h"

#include "Engine/widgets/Text.h"
#include "UI/common/SavedText.h"
#include "UI/framework/WidgetUtils.h"

void GuildContributionMenuText::bindController(const Finder& find, const BindByName& onClick, const BindByPtr&)
{
    find(m_pImage_1, "m_pImage_1");
    find(m_pImage_2, "m_pImage_2");
    // Kept from binding on, because each later fill puts its text into this one.
    m_textId = findSavedText(find, m_pText_text, "m_pText_text").AsStdString();
    onClick("Cell1", [this] { onCellClicked(); });
}

void GuildContributionMenuText::setMenuElementInfo(int index, const std::string& textId, int stripe)
{
    if (m_pText_text)
        TextConfigManager::singleton()->putSecondTidStringIntoFirstTid(m_textId, textId, m_pText_text);
    // Neighbouring stripes differ in parity: stripe 2 shows the first image, stripe 3 the second.
    const int parity = stripe % 2;
    safeVisible(m_pImage_1, parity == 0);
    safeVisible(m_pImage_2, parity == 1);
    m_index = index;
}

void GuildContributionMenuText::onCellClicked()
{
    if (m_callback)
        engine::callCopyOf(m_callback, m_index);
}
