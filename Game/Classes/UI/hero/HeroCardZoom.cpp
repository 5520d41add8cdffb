/*
 * Moves a card between its resting place and the centre of a panel. Measuring stores the resting
 * scale and position and derives the zoomed position; each toggle flips one flag and animates
 * towards the matching stored values, so measuring has to come first. Without a card a toggle does
 * nothing, and without a panel the card only changes its scale.
 */
#include "UI/hero/HeroCardZoom.h"

#include "Engine/actions/Actions.h"
#include "Engine/scene/Node.h"

namespace {

constexpr float kZoomSeconds = 0.2f;

engine::Vec2 worldCentre(const engine::Node& node)
{
    const engine::Size size = node.getContentSize();
    return node.convertToWorldSpace({size.width / 2, size.height / 2});
}

} // namespace

void HeroCardZoom::measure(engine::Node* card, engine::Node* panel)
{
    m_card = card;
    m_panel = panel;
    if (!m_card)
        return;
    m_restScale = m_card->getScale();
    m_restPosition = m_card->getPosition();
    m_zoomedPosition = m_restPosition;
    if (!m_panel)
        return;
    // Measured at full size, which is the zoomed card's scale.
    m_card->setScale(1);
    m_zoomedPosition = m_restPosition + (worldCentre(*m_panel) - worldCentre(*m_card));
    m_card->setScale(m_restScale);
}

void HeroCardZoom::toggle()
{
    if (!m_card)
        return;
    m_zoomed = !m_zoomed;
    // This also drops the pending callback of an unfinished toggle.
    m_card->stopAllActions();
    if (m_panel) {
        // A fade still running from the last tap would otherwise fight this one.
        m_panel->stopAllActions();
        if (m_zoomed) {
            m_panel->setOpacity(0);
            m_panel->runAction(engine::act::fadeIn(kZoomSeconds));
        } else {
            m_panel->runAction(engine::act::fadeOut(kZoomSeconds));
        }
        m_panel->setVisible(true);
    }
    m_card->runAction(engine::act::sequence(engine::act::scaleTo(kZoomSeconds, m_zoomed ? 1.0f : m_restScale),
                                            engine::act::call([this] {
                                                // The panel stays visible until the card has shrunk
                                                // back, otherwise its fade-out would not be seen.
                                                if (!m_zoomed && m_panel)
                                                    m_panel->setVisible(false);
                                            })));
    m_card->runAction(engine::act::moveTo(kZoomSeconds, m_zoomed ? m_zoomedPosition : m_restPosition));
}
