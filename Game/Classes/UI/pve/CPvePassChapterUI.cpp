/*
 * Fills the two texts of the chapter celebration from the campaign data, plays its animation and,
 * when that ends, closes the dialog and runs the caller's completion.
 */
#include "UI/pve/CPvePassChapterUI.h"

#include "Engine/widgets/Text.h"
#include "UI/framework/WidgetUtils.h"
#include "data/pve/CPveManager.h"

void CPvePassChapterUI::bindController(const Finder& find, const BindByName&, const BindByPtr&)
{
    if (find(m_pTextPass, "m_pTextPass"))
        m_passFormat = ownTextId(m_pTextPass).AsStdString();
    if (find(m_pTextPassNum, "m_pTextPassNum"))
        m_starFormat = ownTextId(m_pTextPassNum).AsStdString();
}

void CPvePassChapterUI::showInfo(std::function<void()> completion)
{
    const CPveManager& campaign = *CPveManager::singleton();
    const int chapter = campaign.getLastChapter();
    // With 3 as the last chapter, the format receives 3 and 4.
    setText(m_pTextPass, m_passFormat, chapter, chapter + 1);
    unsigned most = 0;
    const int stars = campaign.getStarByChapter(campaign.getLastChapterId(), &most);
    setText(m_pTextPassNum, m_starFormat, stars, most);

    // The callback owns the completion and does not capture the dialog, so it reads no member
    // after closeUI.
    m_reader.PlayAnimation("autoplay", [completion = std::move(completion)] {
        closeUI();
        if (completion)
            completion();
    });
}
