#include "UI/framework/PriceColour.h"

#include "Engine/scene/Component.h"
#include "Engine/widgets/TextField.h"
#include "UI/framework/WidgetUtils.h"
#include "base/CallbackOwner.h"
#include "config/settings/CClientGlobalConfig.h"
#include "data/player/CUserManager.h"
#include "data/player/IUserListener.h"
#include "data/player/PlayerUser.h"

namespace {

engine::Color ownColour(const engine::Node& label)
{
    if (const auto* field = dynamic_cast<const engine::TextField*>(&label))
        return field->getTextColor();
    return label.getColor();
}

/// Rides on the label, so that it hears of the player's holdings for exactly as long as the label lives.
class PriceWatch : public engine::Component, public IUserListener, public CallbackOwner {
public:
    static constexpr char kName[] = "price colour";

    explicit PriceWatch(engine::Color plain) : Component(kName), m_plain(plain)
    {
        CUserManager::singleton()->RegListener(this);
    }

    void follow(AttributeNumber currency, int64_t price, engine::Color shortColour)
    {
        m_currency = currency;
        m_price = price;
        m_short = shortColour;
        paint();
    }

    engine::Color plain() const { return m_plain; }

    void onMainPlayerAttrChange(AttributeNumber attribute) override
    {
        if (attribute == m_currency || attribute == AttributeNumber::All)
            paint();
    }

private:
    void paint() const
    {
        engine::Node* label = getOwner();
        if (!label)
            return;
        const PlayerUser* self = GetMainPlayer();
        const bool enough = !self || self->getValue(m_currency) >= m_price;
        setTextColor(label, enough ? m_plain : m_short);
    }

    engine::Color m_plain;
    engine::Color m_short;
    AttributeNumber m_currency = AttributeNumber::Gold;
    int64_t m_price = 0;
};

} // namespace

void showPriceColour(engine::Node* label, AttributeNumber currency, int64_t price, engine::Color shortColour)
{
    if (!label)
        return;
    auto* watch = dynamic_cast<PriceWatch*>(label->getComponent(PriceWatch::kName));
    if (!watch) {
        watch = engine::create<PriceWatch>(ownColour(*label));
        label->addComponent(watch);
    }
    watch->follow(currency, price, shortColour);
}

void showPriceColour(engine::Node* label, AttributeNumber currency, int64_t price)
{
    showPriceColour(label, currency, price, CClientGlobalConfig::singleton()->RedTidStyle);
}

void clearPriceColour(engine::Node* label)
{
    const auto* watch = label ? dynamic_cast<PriceWatch*>(label->getComponent(PriceWatch::kName)) : nullptr;
    if (!watch)
        return;
    setTextColor(label, watch->plain());
    label->removeComponent(PriceWatch::kName);
}
