/*
 * Puts a rich text in place of a plain label, so that the distance number can look different from
 * the words around it. createDistanceLine is called once, while binding; its result then goes to
 * makeDistanceRichText on each fill, where the hidden label still supplies the text id.
 */
#include "UI/expedition/ExpeditionDistance.h"

#include "Engine/widgets/Text.h"
#include "UI/common/SavedText.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/framework/text/BBRichText.h"
#include "config/text/TextConfigManager.h"

#include <cstdio>

namespace {

/// "[size N][color #RRGGBB]" in the look of a text entry.
std::string lookMarkup(const TextInfo& entry)
{
    char colour[32];
    // Two hex digits per channel: 255, 128, 0 gives "[color #FF8000]", 15 characters, well within
    // the buffer. The size below loses its fraction, so 22.5 becomes 22.
    std::snprintf(colour, sizeof colour, "[color #%02X%02X%02X]", entry.color.r, entry.color.g, entry.color.b);
    return "[size " + std::to_string(static_cast<int>(entry.fontSize)) + "]" + colour;
}

} // namespace

BBRichText* createDistanceLine(engine::Text* label)
{
    if (!label || !label->getParent())
        return nullptr;
    BBRichText* line = BBRichText::create();
    line->setAnchorPoint(label->getAnchorPoint());
    line->setPosition(label->getPosition());
    label->getParent()->addChild(line, label->getLocalZOrder());
    label->setVisible(false);
    return line;
}

std::string distanceMarkup(const std::string& labelTextId, int distance)
{
    const TextConfigManager& texts = *TextConfigManager::singleton();
    // The label's look is opened again after the number, so that the words following "{1}" do not
    // take on the number's look.
    return lookMarkup(texts.getConfig("guild_anabasis_distance")) + std::to_string(distance) +
           lookMarkup(texts.getConfig(labelTextId));
}

void makeDistanceRichText(const engine::Text* label, int distance, BBRichText* line)
{
    if (!line)
        return;
    const std::string id = savedTextId(label);
    const TextInfo& own = TextConfigManager::singleton()->getConfig(id);
    SSString text = own.text;
    std::string markup = text.AsStdString();
    TextConfigManager::format(markup, "{1}", distanceMarkup(id, distance));
    applyTextStyle(*line, own, SSString(markup));
}
