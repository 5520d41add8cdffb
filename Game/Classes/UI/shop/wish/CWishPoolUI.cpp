/*
 * Runs the wishing pool, where a button press trades a free wish or gold for wood, food or iron. A
 * press goes through wish, which asks before a resource's first paid wish and otherwise hands over
 * to wishLogic; both end in a request sent by CWishPoolManager. The server's answer comes back
 * through the callback bound in the constructor and starts the effects. Prices, amounts and free
 * wishes are read from the manager and the configuration in upDateInfo, which both forms of
 * initData call. The multiplier handed to initData is kept until playCritEffect uses it.
 */
#include "UI/shop/wish/CWishPoolUI.h"

#include "Engine/actions/Actions.h"
#include "Engine/widgets/Button.h"
#include "Engine/widgets/Text.h"
#include "UI/common/SavedText.h"
#include "UI/framework/PriceColour.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/framework/effects/IEffect.h"
#include "UI/framework/messagebox/GoldSpend.h"
#include "UI/framework/touch/RepeatClick.h"
#include "base/Formatting.h"
#include "config/shop/CWishingPoolConfig.h"
#include "config/text/TextConfigManager.h"
#include "data/player/PlayerUser.h"
#include "data/shop/CWishPoolManager.h"

namespace {

/// The controls of one wish, wood, food and iron in that order.
struct SectionNames {
    AttributeNumber resource;
    const char* button;
    const char* amount;
    const char* gold;
    const char* goldCaption;
    const char* goldMark;
    const char* freeNote;
    const char* caption;
};

// The index here is also the index into m_sections and the number a button passes to wish, so the
// two arrays must keep the same length and order.
constexpr SectionNames kSections[] = {
    {AttributeNumber::Wood, "m_pButtonMaterial1", "m_pTextMaterialnum1", "m_pTextGoldnum1", "Text_3", "Image_190",
     "m_pTextFree_1", "Text_1"},
    {AttributeNumber::Food, "m_pButtonMaterial2", "m_pTextMaterialnum2", "m_pTextGoldnum2", "Text_3_11", "Image_190_29",
     "m_pTextFree_2", "Text_1_6"},
    {AttributeNumber::Iron, "m_pButtonMaterial3", "m_pTextMaterialnum3", "m_pTextGoldnum3", "Text_3_19", "Image_190_34",
     "m_pTextFree_3", "Text_1_15"},
};

constexpr float kPressZoom = 0.1f;
constexpr float kRepeatDelay = 0.5f;
constexpr float kRepeatInterval = 0.1f;

CWishPoolManager& pool()
{
    return *CWishPoolManager::singleton();
}

int resourceOf(size_t section)
{
    return static_cast<int>(kSections[section].resource);
}

/// Whether the next paid wish of a resource asks first, and the switch that stops it asking.
bool mustConfirm(int resource)
{
    // The question is tracked per resource: agreeing to pay for wood does not silence it for food
    // or iron. Other resources are never asked about.
    switch (static_cast<AttributeNumber>(resource)) {
    case AttributeNumber::Wood:
        return pool().isFirstTimesUseGoldWishWood();
    case AttributeNumber::Food:
        return pool().isFirstTimesUseGoldWishFood();
    case AttributeNumber::Iron:
        return pool().isFirstTimesUseGoldWishIron();
    default:
        return false;
    }
}

// Called from the payment callback in wish, so a player who backs out of the question is asked
// again next time.
void confirmed(int resource)
{
    switch (static_cast<AttributeNumber>(resource)) {
    case AttributeNumber::Wood:
        pool().setFirstTimesUseGoldWishWood(false);
        break;
    case AttributeNumber::Food:
        pool().setFirstTimesUseGoldWishFood(false);
        break;
    case AttributeNumber::Iron:
        pool().setFirstTimesUseGoldWishIron(false);
        break;
    default:
        break;
    }
}

// The price depends on how many gold wishes this resource has already had, so it is looked up
// afresh for display and for payment. Callers must handle null.
const WishingPoolGold* nextGoldRow(int resource)
{
    return CWishingPoolConfig::singleton()->getNextGoldWish(pool().getGoldWishTimes(resource));
}

SSString grouped(int64_t number)
{
    return SSString(FormatThousandsSeparator(number));
}

} // namespace

CWishPoolUI::CWishPoolUI()
{
    // The callback captures this dialog, so the destructor has to unbind it under the same key;
    // otherwise an answer arriving later would reach a destroyed object.
    pool().bindServerMsgActionBack(this, [this] { serverWishMsgBack(); });
}

CWishPoolUI::~CWishPoolUI()
{
    pool().unBindServerMsgActionBack(this);
}

void CWishPoolUI::bindController(const Finder& find, const BindByName&, const BindByPtr&)
{
    for (size_t n = 0; n < m_sections.size(); ++n) {
        const SectionNames& names = kSections[n];
        Section& section = m_sections[n];
        find(section.button, names.button);
        if (auto* button = dynamic_cast<engine::Button*>(section.button))
            button->setZoomScale(kPressZoom);
        AddRepeatClickEventTo(
            section.button,
            [n](float) {
                // The open dialog is looked up at each click instead of being captured, so a
                // repeat that fires after closing does nothing.
                if (CWishPoolUI* open = _getDialog())
                    open->wish(n);
            },
            kRepeatDelay, kRepeatInterval);
        find(section.caption, names.caption);
        find(section.amount, names.amount);
        find(section.gold, names.gold);
        find(section.goldCaption, names.goldCaption);
        find(section.goldMark, names.goldMark);
        find(section.freeNote, names.freeNote);
        // Free notes keep a text id per section, whereas the caption, amount and gold caption of
        // all three sections share the ids saved from the first section below. All are saved
        // before upDateInfo overwrites the labels.
        section.freeTextId = saveString(section.freeNote);
    }
    m_captionTextId = saveString(m_sections[0].caption);
    m_amountTextId = saveString(m_sections[0].amount);
    m_goldCaptionTextId = saveString(m_sections[0].goldCaption);
    m_wishTextId = findSavedText(find, m_pTextWishnum, "m_pTextWishnum");
    find(m_pTextChatText, "m_pTextChatText");
    find(m_pTextStarnum, "m_pTextStarnum");
    find(m_pNodeEffect, "m_pNodeEffect");

    engine::Node* ground = find.get("Image_5");
    engine::Node* holder = find.get("Image_3");
    if (engine::Node* panel = m_critReader.Read("effect/e_b_vow_num.csb"); panel && holder) {
        // Centres the panel by the size of "Image_5", or of its holder if that is absent: 600 by
        // 400 gives (300, 200). It then stays stopped and hidden until playCritEffect.
        const engine::Size size = ground ? ground->getContentSize() : holder->getContentSize();
        panel->setPosition({size.width / 2, size.height / 2});
        holder->addChild(panel);
        m_critReader.StopAnimation();
        m_pPanel1 = m_critReader.FindController("Panel_1");
        m_pBitmapFontLabel = dynamic_cast<engine::BitmapText*>(m_critReader.FindController("BitmapFontLabel_1"));
        safeVisible(m_pPanel1, false);
    }
}

void CWishPoolUI::initControls()
{
    fillText(m_pTextChatText);
}

void CWishPoolUI::initData()
{
    upDateInfo();
}

void CWishPoolUI::initData(const ShowData& multiplier)
{
    // Stored for the server's answer; upDateInfo itself does not use it.
    m_multiplier = multiplier;
    upDateInfo();
}

void CWishPoolUI::upDateInfo()
{
    const PlayerUser* player = GetMainPlayer();
    const int64_t gold = player ? player->getValue(AttributeNumber::Gold) : 0;
    if (player)
        setText(m_pTextStarnum, "main_currency_gold", grouped(gold));
    setText(m_pTextWishnum, m_wishTextId, grouped(pool().getFreeTimes()));
    // Free wishes are one supply for all three resources, so this single flag switches every
    // section between its free note and its gold price.
    const bool free = pool().isHaveFreeTimesWish();
    for (Section& section : m_sections) {
        if (free)
            setText(section.freeNote, section.freeTextId);
        safeVisible(section.freeNote, free);
    }
    for (size_t n = 0; n < m_sections.size(); ++n) {
        Section& section = m_sections[n];
        const int resource = resourceOf(n);
        setText(section.caption, m_captionTextId);
        // Shows what the next wish yields: after 4 wishes it asks for the 5th. The count is
        // widened before adding 1 so that the largest int cannot overflow.
        const int amount = CWishingPoolConfig::singleton()->getResourceByWishTimesAndType(
            static_cast<unsigned>(pool().getLevel()), static_cast<unsigned>(int64_t{pool().getWishTimes(resource)} + 1),
            static_cast<unsigned>(resource));
        setText(section.amount, m_amountTextId, grouped(amount));
        if (section.goldCaption && section.goldMark) {
            safeVisible(section.goldCaption, !free);
            safeVisible(section.goldMark, !free);
            if (!free)
                setText(section.goldCaption, m_goldCaptionTextId);
        }
        safeVisible(section.gold, !free);
        if (free)
            continue;
        // Without a price row the label keeps its former text, and wish refuses the press for the
        // same reason.
        if (const WishingPoolGold* row = nextGoldRow(resource))
            showPriceText(section.gold, AttributeNumber::Gold, row->need_gold, "shop_resources_gold",
                          "shop_resources_gold_red", grouped(row->need_gold));
    }
}

// The question and the box for a player short of gold carry the same text, and neither closes on a
// tap outside.
const GoldAsk kFirstPaidWish{
    "wishing pool: the first paid wish",
    {.textId = "build_ui_vow_gold_note", .askWhenFree = true, .tapOutsideCloses = false, .priceOnlyWhenShort = true},
    GoldShortBox{.textId = "build_ui_vow_gold_note", .buttonId = "item_pop_btn_01", .tapOutsideCloses = false}};
// Used by wishLogic once the resource's first paid wish has been agreed to, hence without a
// question.
const GoldAsk kPaidWish{"wishing pool: a paid wish",
                        {.unasked = true},
                        GoldShortBox{.textId = "bag_shop_check_are_you_sure", .buttonId = "item_pop_btn_01"}};

void CWishPoolUI::wish(size_t section)
{
    const int resource = resourceOf(section);
    const WishingPoolGold* row = nextGoldRow(resource);
    const PlayerUser* player = GetMainPlayer();
    // The price row is required even when a free wish is left, so nothing is sent for a resource
    // without one.
    if (!row || !player)
        return;
    const int64_t cost = row->need_gold;
    if (mustConfirm(resource) && !pool().isHaveFreeTimesWish()) {
        // A player short of the price is told so in the box that carries it; one who has it is asked once.
        const auto pay = [resource] {
            // The same callback serves both the player who can pay and the one who was short, so
            // either way the question is switched off before the wish is sent.
            confirmed(resource);
            pool().sendMsgToServerWish(resource);
        };
        askToSpendGold(kFirstPaidWish, {.gold = cost, .shortOk = pay}, pay);
        return;
    }
    wishLogic(resource, cost);
}

void CWishPoolUI::wishLogic(int resource, int64_t cost)
{
    if (!GetMainPlayer())
        return;
    // Free wishes go out before any gold question, whatever the cost passed in.
    if (pool().isHaveFreeTimesWish()) {
        pool().sendMsgToServerWish(resource);
        return;
    }
    // Captures the resource by value and nothing of the dialog, so it can run after the dialog has
    // gone.
    const auto pay = [resource] { pool().sendMsgToServerWish(resource); };
    askToSpendGold(kPaidWish, {.gold = cost, .shortOk = pay}, pay);
}

void CWishPoolUI::serverWishMsgBack()
{
    playCritEffect();
    // The type is the resource the server answered for, read from the manager and not remembered
    // from the click.
    showSpecialEffect("m_pNodeEffect", pool().getCurReturnWishType());
}

void CWishPoolUI::playCritEffect()
{
    safeVisible(m_pPanel1, true);
    if (!m_pBitmapFontLabel)
        return;
    const SSString amount = grouped(pool().getCritWishNum());
    // A multiplier of 1 plays the plain effect with the amount alone; 3 plays the critical one and
    // writes the amount and the 3.
    if (m_multiplier < 2) {
        IEffect::createFromID(kPlainEffect, m_pNodeEffect, "autoplay");
        setText(m_pBitmapFontLabel, "build_ui_vow_gain_num_base", amount);
    } else {
        IEffect::createFromID(kCriticalEffect, m_pNodeEffect, "autoplay");
        setText(m_pBitmapFontLabel, "build_ui_vow_gain_num", amount, m_multiplier);
    }
    m_critReader.PlayAnimation("autoplay");
}

void CWishPoolUI::showSpecialEffect(const char* nodeName, int type)
{
    engine::Node* node = m_reader.FindController(nodeName);
    // An answer whose type lies outside the manager's range gets no flight, since the type is cast
    // straight to an attribute below.
    if (!node || type < CWishPoolManager::kFirstType || type > CWishPoolManager::kLastType)
        return;
    const auto attribute = static_cast<AttributeNumber>(type);
    std::vector<engine::Action*> steps;
    for (int i = 0; i < kFlights; ++i) {
        // Each flight is preceded by its own delay, so the first starts after one interval, the
        // second after two, up to kFlights.
        steps.push_back(engine::act::delay(kFlightInterval));
        steps.push_back(engine::act::call([node, attribute] {
            // The dialog is looked up again for each flight, so flights still due after closing
            // are dropped.
            if (CWishPoolUI* open = _getDialog())
                open->flyResource(node, attribute);
        }));
    }
    node->runAction(engine::act::sequence(steps));
}
