/*
 * Scales each picture evenly to fit the box measured in `bind`, which must therefore run while the
 * sprite still has its layout size.
 */
#include "UI/common/FittedSprite.h"

#include "Engine/render/Sprite.h"
#include "UI/framework/WidgetUtils.h"

#include <algorithm>

void FittedSprite::bind(engine::Sprite* sprite)
{
    m_sprite = sprite;
    if (sprite) {
        const engine::Size size = sprite->getContentSize();
        m_box = {size.width * sprite->getScaleX(), size.height * sprite->getScaleY()};
    }
}

void FittedSprite::setPicture(const SSString& picture) const
{
    if (!m_sprite)
        return;
    setImageTexture(m_sprite, picture);
    const engine::Size size = m_sprite->getContentSize();
    // The smaller ratio keeps the whole picture inside: 200 by 100 in a box of 100 by 100 scales
    // by 0.5. An empty size would mean dividing by zero.
    if (size.width > 0 && size.height > 0 && m_box.width > 0 && m_box.height > 0)
        m_sprite->setScale(std::min(m_box.width / size.width, m_box.height / size.height));
}

void FittedSprite::setVisible(bool visible) const
{
    safeVisible(m_sprite, visible);
}
