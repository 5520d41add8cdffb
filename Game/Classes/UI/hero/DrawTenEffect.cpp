#include "UI/hero/DrawTenEffect.h"

#include "Engine/layout/LayoutPass.h"
#include "Engine/layout/Timeline.h"
#include "Engine/widgets/Button.h"
#include "Engine/widgets/Text.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/hero/HeroDrawUI.h"
#include "app/audio/AudioManager.h"
#include "config/settings/CGlobalConfig.h"
#include "data/player/CUserManager.h"
#include "net/messages/hero.h"

#include <charconv>

namespace {

constexpr int kOpenSound = 65;
constexpr const char* kChipEvent = "chip";

/// The card that an event names, 1 to 10; 0 for none.
int cardNumber(std::string_view text)
{
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size())
        return 0;
    return number >= 1 && number <= DrawTenEffect::kCards ? number : 0;
}

} // namespace

DrawTenEffect::DrawTenEffect()
{
    CUserManager::singleton()->RegListener(this);
}

DrawTenEffect::~DrawTenEffect()
{
    CUserManager::singleton()->UnRegListener(this);
}

void DrawTenEffect::bindController(const Finder& find, const BindByName& onClick, const BindByPtr&)
{
    if (engine::Timeline* const timeline = m_reader.getTimeline()) {
        timeline->setFrameEventCallback([this](const std::string& event) { onFrameCallback(event); });
        timeline->pause();
    }
    for (int number = 1; number <= kCards; ++number) {
        m_cards[static_cast<size_t>(number - 1)].bind(find, number, false);
        onClick("m_pPanel_" + std::to_string(number), [this, number] { onItemClicked(number - 1); });
    }
    m_panel.bind(find);
    find(m_pPanelGather, "m_pPanelGather");
    onClick("m_pBtndrow_hero_1", [this] { onAgainButtonClicked(); });
    onClick("m_pBtndrow_hero_2", [this] { onCancelButtonClicked(); });
    onClick("m_pLayerMask", [this] { onMaskLayerClicked(); });
    for (const char* caption : {"m_pTextdrow_hero_try", "m_pTextdrow_hero_item", "m_pTextherotitle"})
        fillText(find.get<engine::Text>(caption));
}

void DrawTenEffect::initControls()
{
    AudioManager::singleton()->PlayEffect(kOpenSound);
}

void DrawTenEffect::setInfo(const CMSG_HERO_DRAW_RETURN& message)
{
    m_panel.enableButtons(false);
    if (message.results.size() < static_cast<size_t>(kCards))
        return;
    for (size_t i = 0; i < m_cards.size(); ++i)
        m_cards[i].fill(message.results[i]);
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
        if (split == std::string::npos)
            return;
        const int number = cardNumber(std::string_view(event).substr(split + 1));
        if (number == 0)
            return;
        NodeInfo& card = m_cards[static_cast<size_t>(number - 1)];
        card.turn();
        if (card.shown)
            return;
        if (card.type == NodeInfo::HeroChips) {
            raiseChipTip(card);
        } else if (card.type == NodeInfo::Hero) {
            raiseHeroTip(card);
            card.shown = true;
        }
        return;
    }
    const int number = cardNumber(event);
    if (number == 0 || m_cards[static_cast<size_t>(number - 1)].type != NodeInfo::Hero)
        return;
    showNewHero(m_cards[static_cast<size_t>(number - 1)].heroId, [] {
        if (DrawTenEffect* const open = _getDialog())
            open->onMaskLayerClicked();
    });
    if (engine::Timeline* const timeline = m_reader.getTimeline())
        timeline->pause();
    m_bPausedForShow = true;
}

void DrawTenEffect::onMaskLayerClicked()
{
    if (m_bPausedForShow) {
        if (m_panel.m_pLayerHero_ck)
            m_panel.m_pLayerHero_ck->removeAllChildren();
        if (engine::Timeline* const timeline = m_reader.getTimeline())
            timeline->resume();
        m_bPausedForShow = false;
        return;
    }
    if (m_bEnded)
        return;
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
    m_panel.again(
        [] {
            HeroDrawUI::closeUI();
            closeUI();
        },
        [] {
            if (DrawTenEffect* const open = _getDialog())
                safeEnableButton(open->m_panel.m_pBtndrow_hero_1, false);
        });
}

void DrawTenEffect::onItemClicked(int index)
{
    if (index < 0 || index >= kCards)
        return;
    const NodeInfo& card = m_cards[static_cast<size_t>(index)];
    openCardDetail(card, card.panel);
}

void DrawTenEffect::onMainPlayerAttrChange(AttributeNumber attribute)
{
    if (attribute == AttributeNumber::Gold)
        m_panel.showGold();
    IUniqueDialog::onMainPlayerAttrChange(attribute);
}

void DrawTenEffect::onClose()
{
    CUserManager::singleton()->UnRegListener(this);
}
