/*
 * Runs the single draw's reveal from the answer to the next request. setInfo locks the buttons,
 * fills the card and starts the animation, whose named frame events turn the card and raise its
 * tips. The end comes either from the animation's finish or from a tap on the mask; both unlock
 * the buttons and let _checkButtonType choose what the player may do next. The free draw has its
 * own button and a countdown, while other kinds use the panel's priced one.
 */
#include "UI/hero/DrawOneEffect.h"

#include "Engine/layout/LayoutPass.h"
#include "Engine/widgets/Button.h"
#include "Engine/widgets/Text.h"
#include "UI/common/SavedText.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/framework/actions/CTimeTextCounterAction.h"
#include "base/Countdown.h"
#include "config/settings/CGlobalConfig.h"
#include "data/hero/HeroDataManager.h"

namespace {

constexpr unsigned kTimeParts = 3;
constexpr const char* kChipEvent = "chip";

} // namespace

void DrawOneEffect::bindController(const Finder& find, const BindByName& onClick, const BindByPtr&)
{
    bindResult(find, onClick);
    m_card.bind(find, 1, true);
    find(m_pBtndrow_hero_3, "m_pBtndrow_hero_3");
    find(m_pPanelTouch, "m_pPanelTouch");
    m_timeTextId = findSavedText(find, m_pTextdrow_hero_time, "m_pTextdrow_hero_time");
    onClick("m_pBtndrow_hero_3", [this] { onAgainButtonClicked(); });
    onClick("m_pPanelTouch", [this] { onItemClicked(); });
    fillText(m_pBtndrow_hero_3);
}

void DrawOneEffect::setInfo(const CMSG_HERO_DRAW_RETURN& message)
{
    // Locked until the reveal ends, so that no new draw starts over a running one.
    m_panel.enableButtons(false);
    safeEnableButton(m_pBtndrow_hero_3, false);
    if (message.results.empty())
        return;
    m_card.fill(message.results.front());
    m_reader.PlayAnimation("autoplay", [this] {
        m_panel.enableButtons(true);
        safeVisible(m_pPanelTouch, true);
        _checkButtonType();
    });
    m_bEnded = false;
    m_nDrawKind = message.kind;

    safeVisible(m_panel.m_pBtndrow_hero_1, m_nDrawKind != HERO_DRAW_FREE);
    safeVisible(m_pBtndrow_hero_3, m_nDrawKind == HERO_DRAW_FREE);
    safeVisible(m_pTextdrow_hero_time, false);
    if (m_nDrawKind == HERO_DRAW_FREE) {
        safeVisible(m_panel.m_pTextdrow_hero_try, true);
        safeVisible(m_panel.m_pimgGold, false);
        safeVisible(m_panel.m_pTextdrow_hero_item, false);
        if (HeroDataManager::singleton()->getClientDrawInfo().freeDrawCount < 1)
            showFreeCountdown();
    } else {
        m_panel.showPrice();
    }
    const auto& bonus = CGlobalConfig::singleton()->HeroDraw;
    const NumberValue hint = m_nDrawKind == HERO_DRAW_FREE ? bonus.ItemFree : bonus.ItemGold;
    m_panel.showHint(hint.first, hint.second);
    m_panel.showGold();
    // The touch panel stays hidden during the reveal, so a tap on it cannot open the card's detail
    // before the end.
    safeVisible(m_pPanelTouch, false);
    engine::layOut(getRootNode());
}

void DrawOneEffect::showFreeCountdown() const
{
    if (!m_pTextdrow_hero_time)
        return;
    safeVisible(m_pTextdrow_hero_time, true);
    // Both setInfo and _checkButtonType come here; stopping the old counter keeps two from writing
    // to the same label.
    m_pTextdrow_hero_time->stopAllActions();
    const int readyTime = HeroDataManager::singleton()->getClientDrawInfo().freeDrawReadyTime;
    m_pTextdrow_hero_time->runAction(
        CTimeTextCounterAction::create(tableText(m_timeTextId), secondsUntil(readyTime), 0, kTimeParts));
}

void DrawOneEffect::onFrameCallback(const std::string& event)
{
    // An event is matched by what precedes its first underscore: "chip_1" and plain "chip" both
    // turn the card, as find gives npos without an underscore and substr then takes the whole
    // string.
    if (event.substr(0, event.find('_')) == kChipEvent) {
        m_card.turn();
        return;
    }
    if (m_card.type == NodeInfo::HeroChips) {
        raiseChipTip(m_card);
    } else if (m_card.type == NodeInfo::Hero) {
        pauseForShow(m_card.heroId);
        raiseHeroTip(m_card);
    }
}

void DrawOneEffect::onMaskLayerClicked()
{
    // A tap that ends a hero's show does nothing more. resumeAfterShow is asked first, so it runs
    // even when m_bEnded is already set.
    if (resumeAfterShow() || m_bEnded)
        return;
    // Only the chip event is replayed here, so a skip turns the card without raising its tip or
    // the hero's show.
    onFrameCallback(kChipEvent);
    m_reader.PlayAnimation("loop");
    m_bEnded = true;
    showEnd();
}

void DrawOneEffect::showEnd()
{
    m_panel.enableButtons(true);
    safeVisible(m_pPanelTouch, true);
    _checkButtonType();
}

void DrawOneEffect::_checkButtonType()
{
    safeVisible(m_pTextdrow_hero_time, false);
    if (m_nDrawKind != HERO_DRAW_FREE) {
        m_panel.showPrice();
        return;
    }
    safeVisible(m_panel.m_pTextdrow_hero_try, true);
    safeVisible(m_panel.m_pimgGold, false);
    safeVisible(m_panel.m_pTextdrow_hero_item, false);
    const bool noneLeft = HeroDataManager::singleton()->getClientDrawInfo().freeDrawCount < 1;
    safeEnableButton(m_pBtndrow_hero_3, !noneLeft);
    SetButtonGray(m_pBtndrow_hero_3, noneLeft);
    if (noneLeft)
        showFreeCountdown();
}

void DrawOneEffect::onAgainButtonClicked()
{
    if (m_nDrawKind == HERO_DRAW_FREE) {
        // One request a tap: the button stays off until the answer's reveal ends and
        // _checkButtonType turns it on again if free draws remain.
        safeEnableButton(m_pBtndrow_hero_3, false);
        sendHeroDraw(HERO_DRAW_FREE);
        return;
    }
    againWithPrice();
}

void DrawOneEffect::onItemClicked()
{
    openCardDetail(m_card, m_pPanelTouch);
}
