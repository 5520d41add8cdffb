/*
 * Fills four icon slots from a buff list and, on a tap, writes the chosen buff's name, level and
 * description, growing the note when the description needs more room. The sizes measured at
 * loading are the base of each resize, and the stored list is what a tapped index is looked up in.
 */
#include "playback/components/CardNoteUI.h"

#include "Engine/layout/LayoutPass.h"
#include "Engine/widgets/ImageView.h"
#include "Engine/widgets/Text.h"
#include "UI/common/SavedText.h"
#include "UI/framework/WidgetUtils.h"
#include "config/skill/SkillConfig.h"

#include <string>

using namespace engine;

bool CardNoteUI::initialize()
{
    if (!CellTemplate::initialize())
        return false;
    // Measured once, before any description has stretched the note.
    m_loadedSize = getCellSize();
    return true;
}

void CardNoteUI::bindController(const Finder& find, const BindByName& onClick, const BindByPtr&)
{
    // Widget names count from 1 and the arrays from 0: slot 0 binds m_pImageBuff_1_1 and
    // m_pImageSelecte_1.
    for (size_t i = 0; i < kIcons; ++i) {
        const std::string number = std::to_string(i + 1);
        ImageView*& icon = m_icons[i];
        find(icon, "m_pImageBuff_1_" + number);
        if (icon != nullptr)
            icon->setTouchEnabled(false);
        onClick("m_pImageBuff_1_" + number, [this, i] { onImageIconClicked(static_cast<int>(i)); });
        safeVisible(icon, false);
        find(m_markers[i], "m_pImageSelecte_" + number);
        safeVisible(m_markers[i], false);
    }
    m_titleTid = findSavedText(find, m_pTextTitle, "m_pTextInteraction_text1");
    m_descriptionTid = findSavedText(find, m_pTextDescription, "m_pTextInteraction_text2");
    if (m_pTextDescription != nullptr)
        m_descriptionSize = m_pTextDescription->getContentSize();
}

void CardNoteUI::setBuffInfo(const std::vector<SkillHashKey>& buffs)
{
    // Walks the slots and not the list: two buffs hide the last two icons, and buffs past the
    // fourth get no icon although they are stored with the list.
    for (size_t i = 0; i < kIcons; ++i) {
        if (i >= buffs.size()) {
            safeVisible(m_icons[i], false);
            continue;
        }
        const SkillCfgInfo* const skill = SkillConfig::singleton()->getSkillInfo(buffs[i].skillId);
        if (skill == nullptr)
            return;
        setImageTexture(m_icons[i], skill->Icon);
        safeVisible(m_icons[i], true);
    }
    m_buffs = buffs;
}

void CardNoteUI::onImageIconClicked(int index)
{
    // The sign is tested first, since a negative index would turn into a huge one in the cast.
    if (index < 0 || static_cast<size_t>(index) >= m_buffs.size())
        return;
    const SkillHashKey& buff = m_buffs[static_cast<size_t>(index)];
    const SkillCfgInfo* const skill = SkillConfig::singleton()->getSkillInfo(buff.skillId);
    const SkillLvCfg* const level = SkillConfig::singleton()->getSkillLvInfo(buff.skillId, buff.level);
    if (skill == nullptr || level == nullptr)
        return;

    setText(m_pTextTitle, m_titleTid, tableText(skill->Name), static_cast<int>(buff.level));
    if (m_pTextDescription != nullptr) {
        // Keeps the width and gives no fixed height, so the rendered size read below tells how
        // tall this text is.
        m_pTextDescription->setTextAreaSize({m_pTextDescription->getContentSize().width, 0});
        setText(m_pTextDescription, m_descriptionTid, level->getInfoText());
        m_pTextDescription->setContentSize(m_pTextDescription->getRenderedSize());
    }
    const float height = m_pTextDescription != nullptr ? m_pTextDescription->getContentSize().height : 0;
    // Starts from the loaded size, so growth does not add up over several taps. With a loaded
    // height of 200 and a description of 60, a text 90 high gives 230; a shorter text leaves 200.
    Size size = m_loadedSize;
    if (height > m_descriptionSize.height)
        size.height += height - m_descriptionSize.height;
    if (Node* const root = getRootNode()) {
        root->setContentSize(size);
        setContentSize(size);
        layOut(root);
        layOut(this);
    }
    for (size_t i = 0; i < kIcons; ++i)
        safeVisible(m_markers[i], i == static_cast<size_t>(index));
}
