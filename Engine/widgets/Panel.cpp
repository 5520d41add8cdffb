/*
 * Gives a container a coloured layer and a picture behind its children, each made only when first
 * asked for. Both are sized when made and again on each resize. When clipping is on, drawing goes
 * through a clip rectangle of the panel's size.
 */
#include "Engine/widgets/Panel.h"

#include "Engine/render/ColorLayer.h"

namespace engine {

namespace {

// Behind anything that a layout or the game would add.
constexpr int kColorOrder = -1'000'001;
// One above the colour, so the picture covers it.
constexpr int kPictureOrder = -1'000'000;

} // namespace

Panel::Panel(Size size)
{
    setAnchorPoint(kAnchorBottomLeft);
    Node::setContentSize(size); // NOLINT(bugprone-parent-virtual-call): no parts to resize yet
}

ColorLayer* Panel::colorLayer()
{
    if (!m_colorLayer) {
        m_colorLayer = addPart<ColorLayer>(kColorOrder);
        m_colorLayer->setContentSize(getContentSize());
    }
    return m_colorLayer;
}

void Panel::setBackgroundColor(Color color)
{
    m_backgroundColor = color;
    // Without this, a gradient set earlier would stay over the plain colour.
    colorLayer()->clearGradient();
    m_colorLayer->setColor(color);
    m_colorLayer->setOpacity(color.a);
}

void Panel::setBackgroundGradient(Color start, Color end, Vec2 direction)
{
    // Must come first, since it clears the gradient. It also makes sure that the layer exists and
    // replaces the tint and opacity of an earlier colour.
    setBackgroundColor(kWhite);
    m_colorLayer->setGradient(start, end, direction);
}

WidgetPicture* Panel::getBackground()
{
    if (!m_background) {
        m_background = addPart<WidgetPicture>(kPictureOrder);
        m_background->setMode(PictureMode::Stretch);
        m_background->setBox({{}, getContentSize()});
    }
    return m_background;
}

void Panel::setBackgroundPicture(const std::string& picture)
{
    getBackground()->load(picture);
}

Node* Panel::getRenderer()
{
    return m_background ? static_cast<Node*>(m_background) : this;
}

void Panel::visit(Renderer& renderer, const Mat4& parentToWorld)
{
    // A hidden panel takes the plain path too, so no clip is pushed for it.
    if (!m_clipping || !isVisible()) {
        Widget::visit(renderer, parentToWorld);
        return;
    }
    const Mat4 world = parentToWorld * getNodeToParentTransform();
    // The rectangle is in the panel's own space and `world` carries it to the screen, so the clip
    // follows the panel's transform. That transform is already applied, hence `visitContents` and
    // not `Widget::visit`; each push needs its pop.
    renderer.pushClip({{}, getContentSize()}, world);
    visitContents(renderer, world);
    renderer.popClip();
}

void Panel::onSizeChanged()
{
    if (m_colorLayer)
        m_colorLayer->setContentSize(getContentSize());
    if (m_background)
        m_background->setBox({{}, getContentSize()});
}

Node* Panel::createBlank() const
{
    return create<Panel>();
}

void Panel::copyFrom(const Node& source)
{
    Widget::copyFrom(source);
    const auto& panel = static_cast<const Panel&>(source);
    m_clipping = panel.m_clipping;
    m_backgroundColor = panel.m_backgroundColor;
    // Parts that the source never made are not made here either.
    if (panel.m_colorLayer)
        replacePartWithClone(m_colorLayer, panel.m_colorLayer);
    if (panel.m_background)
        getBackground()->copyLookFrom(*panel.m_background);
}

} // namespace engine
