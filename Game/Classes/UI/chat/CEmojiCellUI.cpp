/*
 * Shows one emoji and passes its text on when tapped. The emoji table turns the number into a
 * name, and the text table turns that name into the shown text. Drawing and tapping look both up
 * separately, so the cell stores only its number.
 */
#include "UI/chat/CEmojiCellUI.h"

#include "Engine/widgets/Text.h"
#include "UI/framework/TextStyling.h"
#include "config/chat/CEmojiConfig.h"
#include "config/text/TextConfigManager.h"

using namespace engine;

CEmojiCellUI* CEmojiCellUI::create(int number, PickCallback pick, ToggleCallback toggle)
{
    CEmojiCellUI* const cell = createFromFile<CEmojiCellUI>("ui/chat_expression_cell.csb", [&](CEmojiCellUI& made) {
        made.m_number = number;
        made.m_pick = std::move(pick);
        made.m_toggle = std::move(toggle);
    });
    // Runs after the number is set and the label bound; refreshUI needs both.
    cell->refreshUI();
    return cell;
}

const char* CEmojiCellUI::emojiText(int number)
{
    const char* const name = CEmojiConfig::singleton()->getEmoji(number);
    if (!name)
        return nullptr;
    const TextInfo* const entry = TextConfigManager::singleton()->tryGetConfig(name);
    // The pointer leads into the table's own entry, so a caller that keeps the text must copy it.
    return entry ? entry->text.c_str() : name;
}

void CEmojiCellUI::bindController(const Finder& find, const BindByName& onClick, const BindByPtr&)
{
    find(m_pTextExpress, "m_pTextExpress");
    onClick("m_pImageBg", [this] { this->onClick(); });
}

void CEmojiCellUI::refreshUI()
{
    const char* const name = CEmojiConfig::singleton()->getEmoji(m_number);
    if (!name || !m_pTextExpress)
        return;
    // Applies the whole entry to the label, where emojiText takes just its text.
    if (const TextInfo* const entry = TextConfigManager::singleton()->tryGetConfig(name))
        entry->applyTo(m_pTextExpress);
    else
        m_pTextExpress->setString(name);
}

void CEmojiCellUI::onClick()
{
    const char* const text = emojiText(m_number);
    if (text && m_pick)
        m_pick(text);
}
