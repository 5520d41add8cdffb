/*
 * Lays a rich text over a plain label of the layout and later fills it in the style of a given
 * text id.
 */
#include "UI/hero/growth/GrowthRichText.h"

#include "Engine/widgets/Text.h"
#include "UI/framework/text/BBRichText.h"

#include <vector>

void GrowthRichText::showFilled(const SSString& textId, const SSString& filled) const
{
    if (text)
        applyTextStyle(*text, TextConfigManager::singleton()->getConfig(textId.AsStdString()), filled);
}

std::optional<GrowthRichText> bindGrowthRichText(const Finder& find, const std::string& labelName, RichTextFit fit)
{
    auto* const label = find.get<engine::Text>(labelName);
    if (!label)
        return std::nullopt;
    std::vector<SSString> ids;
    SSString(label->getCustomProperty()).splitTo(ids, ';');
    GrowthRichText bound;
    // The label's custom property names the ids: a single one serves both cases, while of two the
    // first is for a rise.
    if (ids.size() == 1) {
        bound.steadyId = ids[0];
        bound.riseId = ids[0];
    } else if (ids.size() >= 2) {
        bound.riseId = ids[0];
        bound.steadyId = ids[1];
    }
    BBRichText* const text = BBRichText::create();
    const bool wrapped = fit == RichTextFit::Wrapped;
    text->setSizeFollowsContent(!wrapped);
    text->setContentSize(label->getContentSize());
    text->setAnchorPoint(wrapped ? label->getAnchorPoint() : engine::Vec2{0, 0});
    // A wrapped text covers the label exactly: in a label of 200 by 40 anchored at its middle it
    // is placed at 100, 20.
    text->setPosition(wrapped ? label->getAnchorPointInPoints() : engine::Vec2{0, 0});
    label->setString({});
    label->addChild(text);
    bound.text = text;
    return bound;
}
