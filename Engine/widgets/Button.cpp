/*
 * Draws a pressable picture from two faces: one for the bright state, plain or pressed, and a dull
 * one made the first time the button is not bright. Setters and look changes end in refreshFaces,
 * which works out pictures, tints and visibility afresh from the stored names and the widget
 * state. A picture may in turn set the content size, and onSizeChanged then fits the face and the
 * title to it. The press zoom is a separate number that a tween moves and visit turns into a
 * matrix, so the node's own scale stays as the user set it.
 */
#include "Engine/widgets/Button.h"

#include "Engine/actions/Actions.h"
#include "Engine/scene/Director.h"
#include "Engine/widgets/Text.h"

#include <algorithm>
#include <limits>

namespace engine {

namespace {

constexpr int kFaceOrder = -2;
constexpr Color kPressedTint{205, 205, 205};
constexpr Color kDullTint{175, 175, 175};
constexpr double kZoomSeconds = 0.06;
/// The title keeps this share of the button's shorter side free at its left and right.
constexpr float kTitleMarginShare = 0.16f;

// One effect is shared by all buttons. The weak reference reads as null once the node is gone,
// which showPressEffect checks for.
WeakRef<Node>& pressEffect()
{
    static WeakRef<Node> effect;
    return effect;
}

void showPressEffect(Vec2 world)
{
    Node* effect = pressEffect();
    Node* scene = Director::instance().getRunningScene();
    if (!effect || !scene)
        return;
    effect->removeFromParent();
    effect->setPosition(scene->convertToNodeSpace(world));
    scene->addChild(effect, std::numeric_limits<int>::max());
}

} // namespace

Button::Button(const std::string& picture) : m_face(addPart<WidgetPicture>(kFaceOrder))
{
    setTouchEnabled(true);
    if (!picture.empty())
        setNormalPicture(picture);
}

void Button::setNormalPicture(const std::string& picture)
{
    m_normalPicture = picture;
    // The normal picture has to be in the face before its size is read, since a highlighted button
    // may have the pressed one loaded. refreshFaces then puts the right one back.
    m_face->load(picture);
    adoptNaturalSize();
    refreshFaces();
}

void Button::setPressedPicture(const std::string& picture)
{
    m_pressedPicture = picture;
    refreshFaces();
}

void Button::setDisabledPicture(const std::string& picture)
{
    m_disabledPicture = picture;
    refreshFaces();
}

void Button::setPictureMode(PictureMode mode)
{
    m_face->setMode(mode);
    adoptNaturalSize();
    refreshFaces();
}

void Button::setCapInsets(const CapInsets& insets)
{
    m_face->setBorders(insets);
    refreshFaces();
}

void Button::setFlippedX(bool flipped)
{
    m_face->setFlippedX(flipped);
    refreshFaces();
}

// Outside Natural mode a size that was already set is kept; only a button that still has no size
// takes the picture's.
void Button::adoptNaturalSize()
{
    if (m_face->getMode() == PictureMode::Natural || getContentSize() == Size())
        setContentSize(m_face->getPictureSize());
}

void Button::refreshFaces()
{
    // The tint stands in for a missing pressed picture, so the two are never combined.
    const bool showsPressedPicture = isHighlighted() && !m_pressedPicture.empty();
    m_face->load(showsPressedPicture ? m_pressedPicture : m_normalPicture);
    m_face->setColor(isHighlighted() && !showsPressedPicture ? kPressedTint : kWhite);
    m_face->setVisible(isBright());

    if (isBright()) {
        if (m_dullFace)
            m_dullFace->setVisible(false);
        return;
    }
    if (!m_dullFace)
        m_dullFace = addPart<WidgetPicture>(kFaceOrder);
    // The dull face follows the bright one in look but keeps its own program, which is held here
    // while the copy runs and then put back. Picture, colour and visibility are set after the copy
    // so that they have the last word.
    const Ref<ProgramState> ownProgram = m_dullFace->getProgramState();
    m_dullFace->copyLookFrom(*m_face);
    m_dullFace->setProgramState(ownProgram);
    m_dullFace->load(m_disabledPicture.empty() ? m_normalPicture : m_disabledPicture);
    m_dullFace->setColor(m_disabledPicture.empty() ? kDullTint : kWhite);
    m_dullFace->setVisible(true);
}

Label* Button::getTitleLabel()
{
    if (!m_title) {
        m_title = addPart<Label>();
        m_title->setAlignment(TextAlign::Center, TextVAlign::Center);
        m_title->setOverflow(TextOverflow::Shrink);
        placeTitle();
    }
    return m_title;
}

void Button::placeTitle()
{
    const Size size = getContentSize();
    // A 200 by 100 button gives a margin of 16, so the title may be 168 wide and 100 high.
    const float margin = std::min(size.width, size.height) * kTitleMarginShare;
    m_title->setArea({size.width - 2 * margin, size.height});
    m_title->setPosition(size.center());
}

void Button::setTitleText(const std::string& text)
{
    getTitleLabel()->setString(text);
}

const std::string& Button::getTitleText() const
{
    // The result is a reference, so a button without a title needs a lasting empty string to
    // return. Asking for the text does not create the label.
    static const std::string none;
    return m_title ? m_title->getString() : none;
}

void Button::setTitleColor(Color color)
{
    getTitleLabel()->setColor(color);
}

void Button::setTitleFontSize(float size)
{
    getTitleLabel()->setFontSize(size);
}

void Button::setTitleFontName(const std::string& name)
{
    setFontByName(*getTitleLabel(), name);
}

void Button::setPressedActionEnabled(bool enabled)
{
    m_zoomsOnPress = enabled;
    if (!enabled)
        resetZoom();
}

void Button::setPressEffect(Node* effect)
{
    pressEffect() = effect;
}

bool Button::onTouchBegan(const Touch& touch)
{
    if (!Widget::onTouchBegan(touch))
        return false;
    showPressEffect(touch.location);
    return true;
}

void Button::zoomTo(float zoom)
{
    // The face runs the action, so that stopping the button's own actions cannot leave it enlarged.
    m_face->stopAllActions();
    // The tween starts from the current zoom, so a release halfway through growing shrinks from
    // there without a jump.
    if (zoom != m_pressZoom)
        m_face->runAction(act::tween(kZoomSeconds, m_pressZoom, zoom, [this](float value) { m_pressZoom = value; }));
}

void Button::resetZoom()
{
    m_face->stopAllActions();
    m_pressZoom = 1;
}

void Button::visit(Renderer& renderer, const Mat4& parentToWorld)
{
    if (m_pressZoom == 1 || !isVisible()) {
        Widget::visit(renderer, parentToWorld);
        return;
    }
    // Scaling works from the origin corner, so this shift keeps the centre in place. For a 200 by
    // 100 button at zoom 1.1 it is (-10, -5): the left edge goes to -10, the right edge to 210,
    // and the centre stays at 100.
    const Vec2 shift = getContentSize().center() * (1 - m_pressZoom);
    const Mat4 zoom = Mat4::translation({shift.x, shift.y, 0}) * Mat4::scaling({m_pressZoom, m_pressZoom, 1});
    visitContents(renderer, parentToWorld * getNodeToParentTransform() * zoom);
}

void Button::onExit()
{
    Widget::onExit();
    // A button that leaves the scene while pressed would otherwise come back enlarged.
    resetZoom();
}

void Button::onSizeChanged()
{
    m_face->fillWidget(getContentSize());
    // The dull face takes its layout from the bright one, so it has to be copied again after a
    // resize.
    if (!isBright())
        refreshFaces();
    if (m_title)
        placeTitle();
}

void Button::onLookChanged()
{
    refreshFaces();
    // With the default scale of 0.1 a press heads for 1.1. Losing either the highlight or the
    // bright state heads back to 1.
    if (m_zoomsOnPress)
        zoomTo(isHighlighted() && isBright() ? 1 + m_zoomScale : 1);
}

Node* Button::createBlank() const
{
    return create<Button>();
}

void Button::copyFrom(const Node& source)
{
    Widget::copyFrom(source);
    const auto& button = static_cast<const Button&>(source);
    m_normalPicture = button.m_normalPicture;
    m_pressedPicture = button.m_pressedPicture;
    m_disabledPicture = button.m_disabledPicture;
    m_zoomScale = button.m_zoomScale;
    m_zoomsOnPress = button.m_zoomsOnPress;
    m_face->copyLookFrom(*button.m_face);
    if (m_dullFace)
        m_dullFace->copyLookFrom(*button.m_dullFace);
    if (button.m_title)
        replacePartWithClone(m_title, button.m_title);
    refreshFaces();
}

} // namespace engine
