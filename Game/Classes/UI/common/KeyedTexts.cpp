/*
 * Stores labels with their text ids under keys, so that later calls need only the key. Binding a
 * key again reuses its entry.
 */
#include "UI/common/KeyedTexts.h"

void KeyedTexts::bind(const Finder& find, const std::string& nodeName, const std::string& key, bool emptied)
{
    Entry& entry = m_entries[key];
    entry.textId = findSavedText(find, entry.label, nodeName);
    if (emptied)
        setString(entry.label, "");
}

const KeyedTexts::Entry* KeyedTexts::get(const std::string& key) const
{
    const auto found = m_entries.find(key);
    return found == m_entries.end() ? nullptr : &found->second;
}

void KeyedTexts::clear(const std::string& key) const
{
    if (const Entry* const entry = get(key))
        setString(entry->label, "");
}

void KeyedTexts::setBonus(const std::string& key, int withBonus, int base) const
{
    // With 120 against a base of 100 the label gets 20; an equal or lower total clears it.
    if (withBonus - base < 1)
        clear(key);
    else
        set(key, withBonus - base);
}

// Uses the label unchecked; `set` has ruled out null before calling.
void KeyedTexts::show(const Entry& entry)
{
    entry.label->setVisible(true);
}
