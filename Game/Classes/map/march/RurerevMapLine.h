#pragma once

#include "UI/framework/component/IBaseUIComponent.h"
#include "config/enums/MapEnums.h"

#include <functional>

class TexRepeateSprite;

/// The line from a march's start to its target: one small picture repeated along it and scrolling towards the
/// target, tinted by the kind of march. It takes taps on its own, turned, rectangle.
class RurerevMapLine : public IBaseUIComponent {
public:
    /// Added to the release pool; as long as the strip and as high.
    static RurerevMapLine* create();

    /// `length` in strip widths, `speed` in strip widths a second. A kind without a colour keeps the picture's own.
    void initLine(float length, float speed, eMapMarchType kind);
    /// A re-timed march scrolls at another speed.
    void setUVSpeed(float speed, float vertical = 0);
    TexRepeateSprite* getStrip() const { return m_strip; }
    /// The width of one repeat.
    float getStripWidth() const;

    /// Runs once, when the line leaves the map.
    void setOnRemoved(std::function<void()> onRemoved) { m_onRemoved = std::move(onRemoved); }
    void onExit() override;

private:
    void initStrip();

    TexRepeateSprite* m_strip = nullptr;
    std::function<void()> m_onRemoved;
};
