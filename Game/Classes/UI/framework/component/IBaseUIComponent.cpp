/*
 * Loads a component's layout, binds its controls and fits it to the component's size. While the
 * component is in use, it passes touches on to a scroll view if one is set, and it remembers open
 * touches so that it can cancel them on leaving the scene. A clone copies the children and then
 * binds anew.
 */
#include "UI/framework/component/IBaseUIComponent.h"

#include "Engine/layout/LayoutPass.h"
#include "UI/framework/touch/TouchDistance.h"

using namespace engine;

IBaseUIComponent::~IBaseUIComponent()
{
    if (Node* root = getRootNode())
        root->cleanup();
}

Node* IBaseUIComponent::initFromFile(const std::string& path, Node* parent)
{
    return load(path, parent, parent ? std::optional(parent->getContentSize()) : std::nullopt);
}

Node* IBaseUIComponent::initFromFile(const std::string& path, Size size)
{
    return load(path, nullptr, size);
}

Node* IBaseUIComponent::load(const std::string& path, Node* parent, std::optional<Size> size)
{
    setAnchorPoint({0, 0});
    Node* root = addLayout(path);
    bind();
    if (!root)
        return nullptr;
    if (parent)
        parent->addChild(this);
    // The given size wins over the layout's own. It must be set before layoutUI, which copies it
    // to the root, and initController comes last so that it finds the final sizes.
    setContentSize(size.value_or(root->getContentSize()));
    layoutUI();
    initController();
    return root;
}

Node* IBaseUIComponent::addLayout(const std::string& path)
{
    Node* root = m_reader.Read(path);
    if (root)
        addChild(root);
    return root;
}

void IBaseUIComponent::bind()
{
    bindController(finder(), BindByName(m_reader), BindByPtr());
}

void IBaseUIComponent::layoutUI()
{
    if (Node* root = getRootNode()) {
        root->setContentSize(getContentSize());
        layOut(root);
    }
}

UITextInfo IBaseUIComponent::findTextController(const std::string& name) const
{
    UITextInfo info;
    return info.initFromNode(m_reader.FindController(name)) ? info : UITextInfo();
}

float IBaseUIComponent::convertDistanceFromPointToInch(float distance)
{
    return pointsToInches(distance);
}

void IBaseUIComponent::interceptTouchEvent(TouchPhase phase, Widget* sender, const Touch& touch)
{
    if (m_scrollView)
        passToScrollView(phase, *sender, touch);
    else
        Widget::interceptTouchEvent(phase, sender, touch);

    if (phase == TouchPhase::Moved)
        return;
    // Dropping the id first keeps a finger from being listed twice, and also forgets it when the
    // touch ends or is cancelled.
    std::erase_if(m_trackedTouches, [&](const Touch& tracked) { return tracked.id == touch.id; });
    if (phase == TouchPhase::Began && !dynamic_cast<IBaseUIComponent*>(sender))
        m_trackedTouches.push_back(touch);
}

void IBaseUIComponent::passToScrollView(TouchPhase phase, Widget& sender, const Touch& touch)
{
    rememberTouch(touch);
    if (phase == TouchPhase::Moved) {
        // Measured from where the touch began, so a slow drag counts too. Shorter moves are held
        // back and leave the sender highlighted, as a tap needs.
        if (!isDragDistance((touch.location - touch.startLocation).length()))
            return;
        sender.setHighlighted(false);
    }
    m_scrollView->interceptTouchEvent(phase, &sender, touch);
}

// The list is emptied before the loop because interceptTouchEvent erases from that same member,
// which would upset the iteration.
void IBaseUIComponent::onExit()
{
    // Otherwise a scroll view would wait for the end of a touch that began on something that is gone.
    for (const Touch& touch : std::exchange(m_trackedTouches, {}))
        interceptTouchEvent(TouchPhase::Cancelled, this, touch);
    Widget::onExit();
}

Node* IBaseUIComponent::createBlank() const
{
    return createCloneInstance();
}

void IBaseUIComponent::cloneChildrenFrom(const Node& source)
{
    const auto& model = static_cast<const IBaseUIComponent&>(source);
    for (const Node* child : model.getChildren()) {
        Node* copy = child->clone();
        addChild(copy);
        // The reader has to adopt the copied root before bind runs, so that the lookups have the
        // clone's own layout to search.
        if (child == model.getRootNode())
            m_reader.adoptClone(model.m_reader, copy);
    }
    bind();
    // As after loading, a component without a layout is bound but gets no initController call.
    if (getRootNode())
        initController();
}
