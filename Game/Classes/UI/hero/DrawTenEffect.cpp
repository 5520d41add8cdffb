/*
 * Reveals ten cards through frame events that carry a card's number. A "chip_3" event turns card 3
 * and writes its line in the result list, while a bare "3" pauses for the show if that card holds
 * a hero. A tap on the mask first ends such a pause; otherwise it replays the chip events for all
 * ten cards, so skipping and watching share one path. Numbers run from 1 to 10 in events and
 * layout names, indexes from 0 to 9 in the arrays.
 */
#include "UI/hero/DrawTenEffect.h"

#include "Engine/layout/LayoutPass.h"
#include "Engine/widgets/Button.h"
#include "Engine/widgets/Text.h"
#include "UI/framework/WidgetUtils.h"
#include "config/settings/CGlobalConfig.h"
#include "net/messages/hero.h"

#include <charconv>

namespace {

constexpr const char* kChipEvent = "chip";

/// The card that an event names, 1 to 10; 0 for none.
int cardNumber(std::string_view text)
{
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text has to be a number: "7" gives 7, while "7a", an empty text and "11" give 0.
    if (error != std::errc() || end != text.data() + text.size())
        return 0;
    return number >= 1 && number <= DrawTenEffect::kCards ? number : 0;
}

} // namespace

void DrawTenEffect::bindController(const Finder& find, const BindByName& onClick, const BindByPtr&)
{
    bindResult(find, onClick);
    for (int number = 1; number <= kCards; ++number) {
        m_cards[static_cast<size_t>(number - 1)].bind(find, number, false);
        onClick("m_pPanel_" + std::to_string(number), [this, number] { onItemClicked(number - 1); });
    }
    find(m_pPanelGather, "m_pPanelGather");
    find(m_pListResults, "m_pListResults");
    for (int number = 1; number <= kCards; ++number)
        find(m_results[static_cast<size_t>(number - 1)], "m_pTextResult_" + std::to_string(number));
}

void DrawTenEffect::listResult(int number)
{
    engine::Text* const line = m_results[static_cast<size_t>(number - 1)];
    if (!line)
        return;
    line->setString(drawnWords(m_cards[static_cast<size_t>(number - 1)]).AsStdString());
    line->setVisible(true);
}

void DrawTenEffect::setInfo(const CMSG_HERO_DRAW_RETURN& message)
{
    m_panel.enableButtons(false);
    // Checked before any record is read, since the loop below takes one record for each card.
    // Records past the tenth are ignored.
    if (message.results.size() < static_cast<size_t>(kCards))
        return;
    for (size_t i = 0; i < m_cards.size(); ++i)
        m_cards[i].fill(message.results[i]);
    for (engine::Text* const line : m_results)
        safeVisible(line, false);
    safeVisible(m_pListResults, true);
    m_reader.PlayAnimation("autoplay", [this] {
        m_panel.enableButtons(true);
        safeVisible(m_pPanelGather, true);
    });
    m_bEnded = false;
    m_nDrawKind = message.kind;
    m_panel.showPrice();
    safeVisible(m_pPanelGather, false);
    const NumberValue hint = CGlobalConfig::singleton()->HeroDraw.ItemGoldTen;
    m_panel.showHint(hint.first, hint.second);
    m_panel.showGold();
    engine::layOut(getRootNode());
}

void DrawTenEffect::onFrameCallback(const std::string& event)
{
    const size_t split = event.find('_');
    if (event.substr(0, split) == kChipEvent) {
        // A chip event without a number names no card here, unlike in the single draw.
        if (split == std::string::npos)
            return;
        const int number = cardNumber(std::string_view(event).substr(split + 1));
        if (number == 0)
            return;
        NodeInfo& card = m_cards[static_cast<size_t>(number - 1)];
        card.turn();
        // A card already marked as shown can get its event again, for one from a skip; its line is
        // then left as it is.
        if (card.shown)
            return;
        // What each card brought goes into the result's list, items too, where the shared notes would hold the
        // last few of ten for a few seconds.
        if (card.type == NodeInfo::HeroChips || card.type == NodeInfo::Hero)
            playCardTurn();
        listResult(number);
        // A HeroChips card stays unmarked, so a repeated event calls playCardTurn and writes the
        // same line again.
        card.shown = card.type != NodeInfo::HeroChips;
        return;
    }
    const int number = cardNumber(event);
    if (number == 0 || m_cards[static_cast<size_t>(number - 1)].type != NodeInfo::Hero)
        return;
    // The new hero's show stands over the cards: the list of what they brought waits below it.
    safeVisible(m_pListResults, false);
    pauseForShow(m_cards[static_cast<size_t>(number - 1)].heroId);
}

void DrawTenEffect::onMaskLayerClicked()
{
    if (resumeAfterShow()) {
        // Brings back the list that the hero's event hid.
        safeVisible(m_pListResults, true);
        return;
    }
    if (m_bEnded)
        return;
    // Bare number events are not replayed, so a skip opens no hero's show.
    for (int number = 1; number <= kCards; ++number)
        onFrameCallback(std::string(kChipEvent) + "_" + std::to_string(number));
    m_reader.PlayAnimation("loop");
    m_bEnded = true;
    showEnd();
}

void DrawTenEffect::showEnd()
{
    m_panel.enableButtons(true);
    safeVisible(m_pPanelGather, true);
}

void DrawTenEffect::onAgainButtonClicked()
{
    againWithPrice();
}

void DrawTenEffect::onItemClicked(int index)
{
    if (index < 0 || index >= kCards)
        return;
    const NodeInfo& card = m_cards[static_cast<size_t>(index)];
    openCardDetail(card, card.panel);
}
