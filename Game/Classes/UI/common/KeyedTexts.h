#pragma once

#include "Engine/widgets/Text.h"
#include "UI/common/SavedText.h"
#include "UI/framework/WidgetUtils.h"
#include "base/SSString.h"

#include <string>
#include <unordered_map>

/// Value labels found by a key, each filled through the text id that its layout gave it: a page binds each label
/// once, then fills, clears or hides it by its key. A key that was never bound, or whose label the layout lacks,
/// is passed over.
class KeyedTexts {
public:
    /// A value label and the text id that its layout gave it.
    struct Entry {
        engine::Text* label = nullptr;
        SSString textId;
    };

    /// Binds the label `nodeName` under `key`; `emptied` clears it until it is first filled.
    void bind(const Finder& find, const std::string& nodeName, const std::string& key, bool emptied = false);

    const Entry* get(const std::string& key) const;

    /// Fills the label's text id with up to three values, the ones left out empty, and shows the label.
    template <class First, class Second = SSString, class Third = SSString>
    void set(const std::string& key, const First& first, const Second& second = Second(),
             const Third& third = Third()) const
    {
        const Entry* const entry = get(key);
        if (!entry || !entry->label)
            return;
        setText(entry->label, entry->textId, first, second, third);
        show(*entry);
    }

    /// Empties the label.
    void clear(const std::string& key) const;

    /// Shows a bonus only when it is at least 1; clears the label otherwise.
    void setBonus(const std::string& key, int withBonus, int base) const;

private:
    static void show(const Entry& entry);

    std::unordered_map<std::string, Entry> m_entries;
};
