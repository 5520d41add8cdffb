#pragma once

#include "UI/framework/WidgetTypes.h"
#include "UI/framework/reader/Binding.h"
#include "UI/framework/reader/LayoutTexts.h"
#include "base/CallbackOwner.h"

#include <functional>
#include <optional>

/// A reusable piece of screen with a layout of its own: an icon, a list item, a panel, an effect; the one base of
/// everything that is not a dialog but loads a layout (list cells derive from it through CellTemplate).
/// It is anchored at its bottom-left corner. Only a component that overrides createCloneInstance can be cloned.
class IBaseUIComponent : public engine::Widget, public CallbackOwner {
public:
    ~IBaseUIComponent() override;

    /// With a parent, the component takes its size and becomes its child. Never null: a component whose layout did
    /// not load is empty.
    template <class T>
    static T* createFromFile(const std::string& path, engine::Node* parent = nullptr)
    {
        T* component = new T;
        engine::ReleasePool::add(component);
        component->initFromFile(path, parent);
        return component;
    }

    /// The same without a parent, for a component whose bindController needs something of its own: `prepare` sets it
    /// on the new component before its layout is read.
    template <class T>
    static T* createFromFile(const std::string& path, const std::function<void(T&)>& prepare)
    {
        T* component = new T;
        engine::ReleasePool::add(component);
        prepare(*component);
        component->initFromFile(path, nullptr);
        return component;
    }

    /// Both answer the layout's root, or null.
    engine::Node* initFromFile(const std::string& path, engine::Node* parent);
    engine::Node* initFromFile(const std::string& path, engine::Size size);

    engine::Node* getRootNode() const { return m_reader.getRootNode(); }

    /// These record nothing when there is no such control.
    template <class Control>
    Control* findController(const std::string& name) const
    {
        return finder().optional<Control>(name);
    }
    engine::Widget* findWidget(const std::string& name) const { return m_reader.FindWidget(name); }
    UITextInfo findTextController(const std::string& name) const;

    /// Hands drags that start on this component to a scroll view, while a tap still clicks.
    void setInterceptScrollView(engine::Widget* scrollView) { m_scrollView = scrollView; }
    engine::Widget* getInterceptScrollView() const { return m_scrollView.get(); }
    static float convertDistanceFromPointToInch(float distance);

    /// Fits the layout to the component's size.
    virtual void layoutUI();

    void interceptTouchEvent(engine::TouchPhase phase, engine::Widget* sender, const engine::Touch& touch) override;
    void onExit() override;

protected:
    /// Also called when the layout did not load.
    virtual void bindController(const Finder&, const BindByName&, const BindByPtr&) {}
    /// Called once the component is bound and laid out.
    virtual void initController() {}
    virtual IBaseUIComponent* createCloneInstance() const { return nullptr; }

    Finder finder() const { return Finder(m_reader); }
    /// Reads the layout and adds its root as a child; null if it did not load.
    engine::Node* addLayout(const std::string& path);
    /// Calls bindController with this layout's finder and binders.
    void bind();

    engine::Node* createBlank() const final;
    void cloneChildrenFrom(const engine::Node& source) override;

    SimpleCSReader m_reader;

private:
    engine::Node* load(const std::string& path, engine::Node* parent, std::optional<engine::Size> size);
    void passToScrollView(engine::TouchPhase phase, engine::Widget& sender, const engine::Touch& touch);

    engine::WeakRef<engine::Widget> m_scrollView;
    std::vector<engine::Touch> m_trackedTouches;
};
