/*
 * Keeps a label's colour or words in step with whether the player holds enough of a currency. The
 * show functions find or create one PriceWatch on the label and hand it the currency, the price
 * and a paint function. The watch paints at once and again when that holding changes. It also
 * remembers the label's colour and text id from before the first paint, which later calls and
 * clearPriceColour go back to. A new call on the same label replaces the earlier price and paint.
 */
#include "UI/framework/PriceColour.h"

#include "Engine/scene/Component.h"
#include "Engine/widgets/TextField.h"
#include "UI/framework/WidgetUtils.h"
#include "base/CallbackOwner.h"
#include "base/Formatting.h"
#include "config/settings/CClientGlobalConfig.h"
#include "config/text/TextConfigManager.h"
#include "data/player/CUserManager.h"
#include "data/player/IUserListener.h"
#include "data/player/PlayerUser.h"

#include <utility>

namespace {

// A text field keeps its text colour apart from its node colour, so it has to be asked for that
// one.
engine::Color ownColour(const engine::Node& label)
{
    if (const auto* field = dynamic_cast<const engine::TextField*>(&label))
        return field->getTextColor();
    return label.getColor();
}

/// How a price is shown, given the label, whether the player holds it and what he holds of its currency.
using Paint = std::function<void(engine::Node& label, bool enough, int64_t held)>;

/// Rides on the label, so that it hears of the player's holdings for exactly as long as the label lives.
class PriceWatch : public engine::Component, public IUserListener, public CallbackOwner {
public:
    static constexpr char kName[] = "price colour";

    // Registered before there is a price to follow: until follow sets m_paint, repaint does
    // nothing.
    PriceWatch(engine::Color plain, SSString ownText) : Component(kName), m_plain(plain), m_ownText(std::move(ownText))
    {
        CUserManager::singleton()->RegListener(this);
    }

    // Replaces the former price as a whole, then paints straight away, so the label is right
    // without waiting for the next change of holdings.
    void follow(AttributeNumber currency, int64_t price, Paint paint)
    {
        m_currency = currency;
        m_price = price;
        m_paint = std::move(paint);
        repaint();
    }

    engine::Color plain() const { return m_plain; }
    const SSString& ownText() const { return m_ownText; }
    FollowedPrice followed() const { return {m_currency, m_price}; }

    // All announces a change not tied to one attribute, so it counts for whichever currency is
    // followed.
    void onMainPlayerAttrChange(AttributeNumber attribute) override
    {
        if (attribute == m_currency || attribute == AttributeNumber::All)
            repaint();
    }

private:
    void repaint() const
    {
        engine::Node* label = getOwner();
        if (!label || !m_paint)
            return;
        const PlayerUser* self = GetMainPlayer();
        const int64_t held = self ? self->getValue(m_currency) : 0;
        // Holding exactly the price is enough: at a price of 100, 100 passes and 99 does not. With
        // no main player the price counts as affordable and the holding as 0, so nothing is
        // painted as short.
        m_paint(*label, !self || held >= m_price, held);
    }

    engine::Color m_plain;
    SSString m_ownText;
    AttributeNumber m_currency = AttributeNumber::Gold;
    int64_t m_price = 0;
    Paint m_paint;
};

// Colour and text id are read only when the watch is created. Reading them on each call would take
// the colour of a short price for the label's own once it had been painted.
PriceWatch& watchOn(engine::Node& label)
{
    auto* watch = dynamic_cast<PriceWatch*>(label.getComponent(PriceWatch::kName));
    if (!watch) {
        watch = engine::create<PriceWatch>(ownColour(label), ownTextId(&label));
        label.addComponent(watch);
    }
    return *watch;
}

/// Follows a price worded by one entry of the text table, filled by `fill`.
void followStyled(engine::Node& label, AttributeNumber currency, int64_t price, const SSString& textId,
                  std::function<SSString(const TextInfo&)> fill)
{
    PriceWatch& watch = watchOn(label);
    watch.follow(currency, price,
                 [plain = watch.plain(), textId, fill = std::move(fill)](engine::Node& words, bool enough, int64_t) {
                     // The label's own colour first, for an entry that has none.
                     setTextColor(&words, plain);
                     // A copy, so that the colour set below stays out of the table's entry. It is
                     // fetched anew on each repaint.
                     TextInfo entry = TextConfigManager::singleton()->getConfig(textId.view());
                     if (!enough) {
                         entry.color = CClientGlobalConfig::singleton()->RedTidStyle;
                         // Set together with the colour, since the entry may have had none of its
                         // own.
                         entry.hasColor = true;
                     }
                     setStyledText(&words, entry, fill(entry));
                 });
}

} // namespace

void showPriceColour(engine::Node* label, AttributeNumber currency, int64_t price, engine::Color shortColour)
{
    if (!label)
        return;
    PriceWatch& watch = watchOn(*label);
    // Only the colour is touched; the words remain the caller's.
    watch.follow(currency, price, [plain = watch.plain(), shortColour](engine::Node& shown, bool enough, int64_t) {
        setTextColor(&shown, enough ? plain : shortColour);
    });
}

void showPriceColour(engine::Node* label, AttributeNumber currency, int64_t price)
{
    showPriceColour(label, currency, price, CClientGlobalConfig::singleton()->RedTidStyle);
}

void showPriceText(engine::Node* label, AttributeNumber currency, int64_t price, const SSString& plainId,
                   const SSString& shortId, PriceShown shown)
{
    if (!label)
        return;
    // With an empty plainId the text id remembered by the watch is used, not the label's present
    // one, which may be that of shortId after a short paint.
    PriceWatch& watch = watchOn(*label);
    // The label's own colour first, for a plain text that the table leaves uncoloured after a short one.
    watch.follow(currency, price,
                 [plain = watch.plain(), plainId = plainId.empty() ? watch.ownText() : plainId, shortId, price,
                  shown](engine::Node& words, bool enough, int64_t held) {
                     setTextColor(&words, plain);
                     const SSString& id = enough ? plainId : shortId;
                     // The choice affects only the number shown; the comparison is still against
                     // the price. At a price of 500 and a holding of 1234, Price shows 500,
                     // Holding 1234, and GroupedHolding 1234 with its thousands separated.
                     switch (shown) {
                     case PriceShown::Price:
                         return setText(&words, id, price);
                     case PriceShown::Holding:
                         return setText(&words, id, held);
                     case PriceShown::GroupedHolding:
                         return setText(&words, id, SSString(FormatThousandsSeparator(held)));
                     }
                 });
}

void showPriceText(engine::Node* label, AttributeNumber currency, int64_t price, const SSString& plainId,
                   const SSString& shortId, const SSString& shown)
{
    if (!label)
        return;
    PriceWatch& watch = watchOn(*label);
    // The wording in shown is fixed at the call, so a change of holdings only switches between the
    // two entries and the colour.
    watch.follow(currency, price,
                 [plain = watch.plain(), plainId = plainId.empty() ? watch.ownText() : plainId, shortId,
                  shown](engine::Node& words, bool enough, int64_t) {
                     setTextColor(&words, plain);
                     setText(&words, enough ? plainId : shortId, shown);
                 });
}

void showStyledPrice(engine::Node* label, AttributeNumber currency, int64_t price, const SSString& textId)
{
    // The price is captured by value, as the fill runs again on later repaints, long after this
    // call has returned.
    if (label)
        followStyled(*label, currency, price, textId, [price](const TextInfo& entry) { return entry.filled(price); });
}

void showStyledPrice(engine::Node* label, AttributeNumber currency, int64_t price, const SSString& textId,
                     const SSString& shown)
{
    if (label)
        followStyled(*label, currency, price, textId, [shown](const TextInfo& entry) { return entry.filled(shown); });
}

void showPriceBy(engine::Node* label, AttributeNumber currency, int64_t price, std::function<void(bool enough)> paint)
{
    if (!label)
        return;
    // The label serves only as the anchor here and is not painted. The function runs once during
    // this call and again on later changes, so whatever it captures must stay valid until the
    // watch goes or gets another price.
    watchOn(*label).follow(currency, price, [paint = std::move(paint)](engine::Node&, bool enough, int64_t) {
        if (paint)
            paint(enough);
    });
}

void clearPriceColour(engine::Node* label)
{
    const auto* watch = label ? dynamic_cast<PriceWatch*>(label->getComponent(PriceWatch::kName)) : nullptr;
    if (!watch)
        return;
    // The colour is read before the component that stores it is removed. The words stay as last
    // painted, and a later show call starts a new watch from the label as it then is.
    setTextColor(label, watch->plain());
    label->removeComponent(PriceWatch::kName);
}

std::optional<FollowedPrice> followedPrice(const engine::Node* label)
{
    const auto* watch = label ? dynamic_cast<const PriceWatch*>(label->getComponent(PriceWatch::kName)) : nullptr;
    // No watch means that no price was shown on this label, or that it has been cleared since.
    if (!watch)
        return std::nullopt;
    return watch->followed();
}
