/*
 * Builds a march line from a single strip that is stretched and repeated to the wanted length. The
 * strip may be missing if its picture gave none, so the methods that use it check for it. The
 * strip's size has to be known before initLine, since lengths count in its widths.
 */
#include "map/march/RurerevMapLine.h"

#include "config/display/CImagePathConfig.h"
#include "config/map/CClientMapConfig.h"
#include "render/TexRepeateSprite.h"

RurerevMapLine* RurerevMapLine::create()
{
    auto* line = new RurerevMapLine;
    engine::ReleasePool::add(line);
    line->initStrip();
    return line;
}

void RurerevMapLine::initStrip()
{
    setTouchEnabled(true);
    m_strip = TexRepeateSprite::create(CImagePathConfig::singleton()->getPath("main_map_ore_bar_0"));
    if (!m_strip)
        return;
    setContentSize(m_strip->getContentSize());
    addChild(m_strip);
}

float RurerevMapLine::getStripWidth() const
{
    return m_strip ? m_strip->getContentSize().width : 0;
}

void RurerevMapLine::initLine(float length, float speed, eMapMarchType kind)
{
    setAnchorPoint({0, 0.5F});
    if (!m_strip)
        return;
    const engine::Size strip = m_strip->getContentSize();
    setContentSize({strip.width * length, strip.height});
    m_strip->setAnchorPoint({0, 0});
    m_strip->setPosition({0, 0});
    // Stretching and repeating by the same factor keeps the picture's proportions: length 5 is
    // five widths showing five repeats.
    m_strip->setScaleX(length);
    m_strip->setUVScale(length, 1);
    m_strip->setUVSpeed(speed, 0);
    if (const ClientMapColorInfo* colour = CClientMapConfig::singleton()->getMarchLineColorInfo(kind))
        m_strip->setColor(colour->colour);
}

void RurerevMapLine::setUVSpeed(float speed, float vertical)
{
    if (m_strip)
        m_strip->setUVSpeed(speed, vertical);
}

void RurerevMapLine::onExit()
{
    IBaseUIComponent::onExit();
    // The member is emptied before the call, so a further exit finds nothing to run.
    if (auto onRemoved = std::exchange(m_onRemoved, {}))
        onRemoved();
}
