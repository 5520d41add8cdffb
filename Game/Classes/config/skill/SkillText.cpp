/*
 * Fills a skill text by position, each value shown alone or as a step to its next value.
 */
#include "config/skill/SkillText.h"

#include "config/text/TextConfigManager.h"

std::string formatSkillText(const std::string& textId, const std::vector<std::string>& values,
                            const std::vector<std::string>& nextValues)
{
    const TextConfigManager& texts = *TextConfigManager::singleton();
    SSString text = texts.getText(textId);
    for (size_t i = 0; i < values.size(); ++i) {
        // An empty next value counts as none. With values 10 and 20 and the next value 15, the
        // first placeholder shows a step and the second just 20.
        const std::string next = i < nextValues.size() ? nextValues[i] : std::string();
        const SSString shown =
            texts.getConfig(next.empty() ? "ui_show_1" : "ui_show_2").formFor(values[i], next).format(values[i], next);
        text = text._format(static_cast<int>(i) + 1, shown);
    }
    return text.c_str();
}
