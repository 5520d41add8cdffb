/*
 * Builds a text bubble, grows it to fit its line and hangs it on a node for a number of seconds.
 * initController records the sizes the layout gives, and initData, which create runs last, adds
 * the text's extra height to them, then anchors the bubble at its arrow so that the arrow meets
 * the top centre of the node.
 */
#include "UI/pve/CHeroTips.h"

#include "Engine/actions/Actions.h"
#include "Engine/layout/LayoutPass.h"
#include "Engine/scene/Director.h"
#include "Engine/widgets/Text.h"
#include "UI/framework/TextStyling.h"
#include "UI/framework/WidgetUtils.h"
#include "config/text/TextInfo.h"

namespace {

/// A bubble over the left half of the screen points from near its own left edge.
constexpr float kLeftArrowX = 10.0f;

} // namespace

CHeroTips* CHeroTips::create(const TextInfo* text, engine::Node* node, int seconds)
{
    if (!text || !node)
        return nullptr;
    CHeroTips* tips = createFromFile<CHeroTips>(SC_UI_FILE_PATH);
    tips->initData(text, node, seconds);
    return tips;
}

void CHeroTips::bindController(const Finder& find, const BindByName&, const BindByPtr&)
{
    find(m_pTextDescription, "m_pTextDescription");
    find(m_pImgArrow, "m_pImgArrow");
}

void CHeroTips::initController()
{
    if (m_pTextDescription)
        m_textSize = m_pTextDescription->getContentSize();
    m_size = getContentSize();
}

void CHeroTips::initData(const TextInfo* text, engine::Node* node, int seconds)
{
    if (!text || !node)
        return;
    text->applyTo(m_pTextDescription);
    const float extra = setTextAutoMultiline(m_pTextDescription, m_textSize);
    const engine::Size size{m_size.width, m_size.height + extra};
    if (engine::Node* root = getRootNode()) {
        // The root is laid out at the new height before the arrow is read, since layout can move
        // the arrow and the anchor is worked out from it.
        root->setContentSize(size);
        engine::layOut(root);
    }
    setContentSize(size);

    engine::Vec2 arrow = m_pImgArrow ? m_pImgArrow->getPosition() : engine::Vec2{size.width / 2, 0};
    const float screenWidth = engine::Director::instance().getWinSize().width;
    if (screenWidth > 0 && node->convertToWorldSpace({0, 0}).x / screenWidth < 0.5f) {
        arrow.x = kLeftArrowX;
        if (m_pImgArrow)
            m_pImgArrow->setPositionX(arrow.x);
    }
    const engine::Size nodeSize = node->getContentSize();
    // An anchor is a fraction of the size: with the arrow at x 10 in a bubble 200 wide it is 0.05,
    // so the arrow, not the bubble's middle, lands on the position set next.
    setAnchorPoint({size.width > 0 ? arrow.x / size.width : 0.5f, size.height > 0 ? arrow.y / size.height : 0});
    setPosition({nodeSize.width * 0.5f, nodeSize.height});
    node->addChild(this);
    runAction(engine::act::sequence(engine::act::delay(static_cast<float>(seconds)), engine::act::removeSelf()));
}
