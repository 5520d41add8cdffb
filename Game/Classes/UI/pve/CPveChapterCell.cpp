/*
 * Draws one entry of a chapter list and passes a tap on it to the owner's callback. showInfo works
 * out from the campaign whether the chapter is open and keeps the answer in m_unlocked, which
 * onClick reads to turn away a tap on a locked chapter.
 */
#include "UI/pve/CPveChapterCell.h"

#include "Engine/widgets/CheckBox.h"
#include "Engine/widgets/Text.h"
#include "UI/common/SavedText.h"
#include "UI/framework/WidgetUtils.h"
#include "config/campaign/CPveConfig.h"
#include "config/text/SSStringForUI.h"
#include "config/text/TextConfigManager.h"
#include "data/pve/CPveManager.h"

namespace {

// Index 0 is chapter 101, index 3 is chapter 104.
constexpr int kFirstEasyChapter = 101;

bool isChapterOpen(int chapterIndex)
{
    if (chapterIndex == 0)
        return true;
    // A later chapter opens when the stage that its first stage names as Preorder has been passed;
    // a chapter with no stages stays closed.
    const PveInfo* chapter = CPveConfig::singleton()->getPveInfoById(kFirstEasyChapter + chapterIndex);
    return chapter && !chapter->stages.empty() &&
           CPveManager::singleton()->isPassPoint(chapter->stages.begin()->second.Preorder);
}

} // namespace

CPveChapterCell* CPveChapterCell::create()
{
    return createFromFile<CPveChapterCell>(SC_UI_FILE_PATH);
}

void CPveChapterCell::bindController(const Finder& find, const BindByName& onClick, const BindByPtr&)
{
    find(m_pCheckBox, "m_pCheckBox");
    onClick("m_pCheckBox", [this] { this->onClick(); });
    m_nameFormat = findSavedText(find, m_pTextCheckBox, "m_pTextCheckBox");
    find(m_pImgBox, "m_pImgBox");
}

void CPveChapterCell::showInfo(int chapterIndex, bool selected)
{
    m_index = chapterIndex;
    const int chapterId = kFirstEasyChapter + chapterIndex;
    m_unlocked = isChapterOpen(chapterIndex);
    if (m_pCheckBox) {
        m_pCheckBox->setEnabled(m_unlocked);
        m_pCheckBox->setSelected(selected);
    }
    const CPveManager& campaign = *CPveManager::singleton();
    const int base = CPveConfig::singleton()->getBaseValue(chapterId);
    // The box shows when the stars reach the next step: with a base of 8 and an award value of 1,
    // that takes 8 * 2 = 16 stars.
    safeVisible(m_pImgBox, campaign.getStarByChapter(chapterId) >= base * (campaign.getChapterAward(chapterId) + 1));

    // A copy, so the grey of a locked chapter does not change the shared text entry.
    TextInfo style = TextConfigManager::singleton()->getConfig(m_nameFormat.AsStdString());
    if (!m_unlocked) {
        style.color = TextConfigManager::singleton()->getConfig("pve_ui_chapter_name_gray").color;
        style.hasColor = true;
    }
    if (m_pTextCheckBox)
        setStyledText(m_pTextCheckBox, style, style.filled(chapterIndex + 1));
}

void CPveChapterCell::onClick()
{
    // The check box has already turned itself over; which chapter is shown decides how it stands.
    if (!m_unlocked) {
        if (m_pCheckBox)
            m_pCheckBox->setSelected(false);
        return;
    }
    if (m_choose)
        m_choose(m_index);
}
