/*
 * Holds the steps that the boxes share: styling the message, colouring and judging the price,
 * wiring the ways out, and capturing a control's look so that it can be applied again later.
 */
#include "UI/framework/messagebox/MessageBoxParts.h"

#include "Engine/widgets/Button.h"
#include "Engine/widgets/Text.h"
#include "UI/framework/PriceColour.h"
#include "UI/framework/TextStyling.h"
#include "UI/framework/reader/Binding.h"
#include "app/logic/CGameLogic.h"
#include "data/player/PlayerUser.h"

using namespace engine;

namespace messagebox {

namespace {

TextInfo lookOf(const Label& label, Color color)
{
    TextInfo look;
    look.text = label.getString();
    look.fontFile = label.getFontFile();
    look.fontSize = label.getFontSize();
    look.scale = 1;
    look.color = color;
    look.hasColor = true;
    return look;
}

} // namespace

void showMessage(Text* label, const TextInfo* message)
{
    if (!message)
        return;
    // The text is copied first: a missing id is served by an entry that the next look-up may overwrite.
    const SSString text = message->text;
    // One sign of style is enough: a font size of 24 without a colour counts, while size 1 with no
    // colour or outline falls back to the standard entry.
    const bool hasOwnStyle = message->hasColor || message->fontSize > 1 || message->outlineSize > 0;
    const TextInfo& style = hasOwnStyle ? *message : TextConfigManager::singleton()->getConfig("item_pop_nomal");
    style.applyTo(label, text);
}

void showCost(Text* label, int64_t price, AttributeNumber paidIn)
{
    showPriceText(label, paidIn, price, "build_create_ui_btn_once_white", "build_create_ui_btn_once_red");
}

std::optional<bool> canAfford(int64_t price, AttributeNumber paidIn)
{
    const PlayerUser* player = GetMainPlayer();
    if (!player)
        return std::nullopt;
    // Holding exactly the price is enough: 100 held pays 100.
    return player->getValue(paidIn) >= price;
}

void setWaysOut(const Finder& find, bool tapOutside, bool closeButton, const std::function<void()>& close)
{
    // Both controls are looked up as optional, so a layout without them is not recorded as lacking
    // something.
    if (Widget* outside = find.optional("touchclose"))
        outside->setTouchEnabled(tapOutside);
    if (Widget* button = find.optional("m_pBtnClose"))
        button->onClick(closeButton ? close : [] { CGameLogic::singleton()->exitGame(); });
}

TextInfo lookOf(Text* label)
{
    // A null control gives a default entry rather than a crash.
    return label ? lookOf(*label->getRenderer(), label->getTextColor()) : TextInfo();
}

TextInfo lookOf(Button* button)
{
    return button ? lookOf(*button->getTitleLabel(), button->getTitleLabel()->getColor()) : TextInfo();
}

} // namespace messagebox
