#pragma once

#include "Engine/core/Color.h"
#include "Engine/core/Geometry.h"
#include "Engine/core/Object.h"
#include "Engine/core/SmallBlocks.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Action;
class Component;
class EventListener;
class Renderer;
class TouchListener;
enum class KeyCode;

/// An element of the scene tree: a transform, children, and the actions, schedules and listeners that die with it.
/// Those run only while the node is in the running scene and not paused; being hidden does not stop them.
class Node : public Object {
public:
    using Children = std::vector<Ref<Node>>;
    static constexpr int kNoTag = -1;

    Node();
    ~Node() override;

    const std::string& getName() const { return m_name; }
    /// Some nodes take a name to mean something else, such as a panel that shows it.
    virtual void setName(std::string_view name) { m_name = name; }
    int getTag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }
    Object* getUserObject() const { return m_userObject; }
    void setUserObject(Object* object) { m_userObject = object; }
    /// A number for the owner's own use, such as the id of the record that a cell shows.
    int64_t getUserValue() const { return m_userValue; }
    void setUserValue(int64_t value) { m_userValue = value; }
    /// Free text given to the node by its layout file.
    const std::string& getCustomProperty() const { return m_customProperty; }
    void setCustomProperty(std::string_view text) { m_customProperty = text; }

    /// Where the anchor point lies in the parent.
    Vec2 getPosition() const { return m_position; }
    virtual void setPosition(Vec2 position);
    void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
    float getPositionX() const { return m_position.x; }
    float getPositionY() const { return m_position.y; }
    float getPositionZ() const { return m_positionZ; }
    void setPositionX(float x) { setPosition(x, m_position.y); }
    void setPositionY(float y) { setPosition(m_position.x, y); }
    void setPositionZ(float z);

    float getScale() const { return m_scale.x; }
    float getScaleX() const { return m_scale.x; }
    float getScaleY() const { return m_scale.y; }
    float getScaleZ() const { return m_scale.z; }
    /// Scales all three axes.
    void setScale(float scale);
    void setScale(float x, float y);
    void setScaleX(float x) { setScale(x, m_scale.y); }
    void setScaleY(float y) { setScale(m_scale.x, y); }
    void setScaleZ(float z);

    /// Degrees, clockwise.
    float getRotation() const { return m_rotation.z; }
    void setRotation(float degrees) { setRotation3D({m_rotation.x, m_rotation.y, degrees}); }
    /// Degrees about x, then y, then z; z is the plain rotation.
    Vec3 getRotation3D() const { return m_rotation; }
    void setRotation3D(Vec3 degrees);
    Vec2 getSkew() const { return m_skew; }
    void setSkew(Vec2 degrees);

    /// The point that is positioned, scaled and rotated about, as a fraction of the size. (0, 0) at first.
    Vec2 getAnchorPoint() const { return m_anchor; }
    void setAnchorPoint(Vec2 anchor);
    Vec2 getAnchorPointInPoints() const { return {m_anchor.x * m_size.width, m_anchor.y * m_size.height}; }
    /// When set, the position is that of the bottom-left corner; scale and rotation still use the anchor.
    bool isIgnoreAnchorPointForPosition() const { return m_ignoreAnchor; }
    void setIgnoreAnchorPointForPosition(bool ignore);
    Size getContentSize() const { return m_size; }
    virtual void setContentSize(Size size);
    /// The bounds in the parent's space.
    virtual Rect getBoundingBox() const;
    Rect getWorldBoundingBox() const;

    virtual const Mat4& getNodeToParentTransform() const;
    Mat4 getNodeToWorldTransform() const;
    Vec2 convertToWorldSpace(Vec2 local) const;
    Vec2 convertToNodeSpace(Vec2 world) const;
    /// Where the anchor point lies in the world.
    Vec2 getWorldPosition() const;
    bool containsWorldPoint(Vec2 world) const;

    bool isVisible() const { return m_visible; }
    virtual void setVisible(bool visible)
    {
        if (visible == m_visible)
            return;
        noteShownChange();
        m_visible = visible;
        if (m_parent && !m_parent->m_components.empty())
            m_parent->tellComponentsOfChildShownOrHidden();
    }
    /// Visible, and so is every ancestor.
    bool isVisibleInTree() const;

    uint8_t getOpacity() const { return m_color.a; }
    void setOpacity(uint8_t opacity);
    /// The tint. Its alpha is ignored: that is the opacity.
    Color getColor() const { return m_color.withAlpha(255); }
    void setColor(Color color);
    /// Tint and opacity (as alpha) after what the ancestors pass down.
    Color getDisplayedColor() const { return m_displayedColor; }
    uint8_t getDisplayedOpacity() const { return m_displayedColor.a; }
    /// Whether children fade, or are tinted, with this node. Both are off at first; internal children always are.
    bool isCascadeOpacityEnabled() const { return m_cascadeOpacity; }
    void setCascadeOpacityEnabled(bool enabled);
    bool isCascadeColorEnabled() const { return m_cascadeColor; }
    void setCascadeColorEnabled(bool enabled);

    Node* getParent() const { return m_parent; }
    /// Null is ignored. A child that has another parent is moved, without clean-up.
    virtual void addChild(Node* child);
    void addChild(Node* child, int zOrder);
    void addChild(Node* child, int zOrder, int tag);
    void addChild(Node* child, int zOrder, std::string_view name);
    /// Creates a child and adds it: `auto* icon = add<Sprite>("icon.png")`.
    template <class T, class... Args>
    T* add(Args&&... args)
    {
        T* child = create<T>(std::forward<Args>(args)...);
        addChild(child);
        return child;
    }
    /// Clean-up stops the actions and schedules of the child and its descendants.
    /// A removed node lives at least to the end of the frame, so a callback may remove the node it belongs to.
    virtual void removeChild(Node* child, bool cleanup = true);
    virtual void removeAllChildren(bool cleanup = true);
    void removeChildByName(std::string_view name, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    virtual void removeFromParent(bool cleanup = true);
    /// In drawing order as of the last frame, later additions last. Walk a copy if the walk adds or removes.
    virtual const Children& getChildren() const { return m_children; }
    /// Room for `count` children, for a layer that must take them mid-play without allocating.
    void reserveChildren(size_t count) { m_children.reserve(count); }
    int getChildrenCount() const { return static_cast<int>(getChildren().size()); }
    Node* getChildByName(std::string_view name) const;
    Node* getChildByTag(int tag) const;
    /// The first descendant, depth first, that has the name or passes the test.
    Node* findDescendant(std::string_view name) const;
    Node* findDescendantIf(const std::function<bool(const Node&)>& test) const;
    /// The descendant with that name, or null if there is none or it is not a `T`.
    template <class T>
    T* find(std::string_view name) const
    {
        return dynamic_cast<T*>(findDescendant(name));
    }
    /// Parents come before their children. `visitor` must not change the tree.
    void forEachDescendant(const std::function<void(Node&)>& visitor) const;
    bool isDescendantOf(const Node* ancestor) const;

    /// Internal children are a node's own parts: drawn like children, but not listed, searched, cleared or cloned.
    void addInternalChild(Node* child, int zOrder = -1);
    void removeInternalChild(Node* child);
    const Children& getInternalChildren() const { return m_internalChildren; }

    /// Children with a negative z-order are drawn behind their parent. Among equals the last added or reordered is on
    /// top.
    int getLocalZOrder() const { return m_zOrder; }
    void setLocalZOrder(int zOrder);
    void sortChildren();
    /// Sorts the children of every node whose order has changed since this was last called, and only those: a frame
    /// calls it so that lists read between frames are in drawing order, drawn or not.
    static void sortChangedOrders();

    /// How many times, since the program began, a node has gained or lost a child, been shown or hidden, moved,
    /// scaled, turned, skewed or changed its size or anchor, a widget begun or stopped taking taps, a label its words
    /// or a scroller its offset: what the screen shows stays where it was while this stays the same.
    static uint64_t shownChanges() { return s_shownChanges; }
    /// Counts a change of what the screen shows, for a kind of node whose look changes in a way of its own.
    static void noteShownChange() { ++s_shownChanges; }

    /// In the running scene.
    bool isRunning() const { return m_running; }
    /// Overrides must call these.
    virtual void onEnter();
    virtual void onExit();
    /// Stops the actions and schedules of the node and its descendants.
    virtual void cleanup();
    /// Called each time the node leaves the scene; replaces the previous callback.
    void setOnExitCallback(std::function<void()> callback) { m_onExit = std::move(callback); }
    /// Holds this node's actions, schedules and listeners (not its children's) until `resume` or the next `onEnter`.
    void pause() { m_paused = true; }
    void resume() { m_paused = false; }
    bool isActive() const { return m_running && !m_paused; }

    /// Draws the node and its children if it is visible.
    virtual void visit(Renderer& renderer, const Mat4& parentToWorld);
    /// Draws the node alone.
    virtual void draw(Renderer& renderer, const Mat4& world);

    /// Returns `action`. See Engine/actions/Actions.h.
    Action* runAction(Action* action);
    Action* runAction(Action* action, int tag);
    void stopAction(Action* action);
    /// Stops every action with the tag.
    void stopActionByTag(int tag);
    void stopAllActions();
    Action* getActionByTag(int tag) const;
    int getNumberOfRunningActions() const { return static_cast<int>(m_actions.size()); }

    /// Has `update` called every frame; lower priorities first.
    void scheduleUpdate(int priority = 0);
    void unscheduleUpdate();
    virtual void update(float dt);
    /// Calls back every `interval` seconds (0: every frame). A key already in use only gets the new interval.
    void schedule(std::string_view key, double interval, std::function<void(float dt)> callback);
    /// Dropped if the key is still pending; the callback itself may schedule its key again.
    void scheduleOnce(std::string_view key, double delay, std::function<void()> callback);
    /// Calls back at the end of every frame, before the draw; see `Scheduler::scheduleFrameEnd`.
    void scheduleFrameEnd(std::string_view key, std::function<void()> callback);
    /// Calls back at the end of every frame, after every other frame end; see `Scheduler::scheduleFrameLook`.
    void scheduleFrameLook(std::string_view key, std::function<void()> callback);
    bool isScheduled(std::string_view key) const;
    void unschedule(std::string_view key);
    /// Also stops `update`.
    void unscheduleAll();

    /// The listener stays until it is removed or the node dies. See Engine/scene/Events.h.
    void addListener(EventListener* listener);
    void removeAllListeners();
    const std::vector<Ref<EventListener>>& getListeners() const { return m_listeners; }
    /// Adds a touch listener for the caller to fill in.
    TouchListener* listenToTouches(bool swallowing);
    /// `onReleased` answers true to keep the key from the nodes below.
    EventListener* listenToKeys(std::function<bool(KeyCode)> onReleased);
    EventListener* listenTo(std::string_view eventName, std::function<void(void* data)> callback);

    /// Replaces a component of the same name.
    void addComponent(Component* component);
    void removeComponent(std::string_view name);
    Component* getComponent(std::string_view name) const;
    const std::vector<Ref<Component>>& getComponents() const { return m_components; }

    /// A deep copy without actions, schedules or listeners. Like any new node it lives to the end of the frame.
    Node* clone() const;

protected:
    /// A new default node of this node's class, for `clone`.
    virtual Node* createBlank() const;
    /// Takes the properties of `source`, a node of the same class. Overrides call the base first.
    virtual void copyFrom(const Node& source);
    /// Adds clones of the children of `source`.
    virtual void cloneChildrenFrom(const Node& source);
    /// Called on a clone once it has its properties and children.
    virtual void onCloned(const Node& source);

    virtual void onDisplayedColorChanged() {}
    /// The body of `visit`: the children behind, `draw`, then the children in front.
    void visitContents(Renderer& renderer, const Mat4& world);

private:
    void tellComponentsOfChildShownOrHidden();
    friend class ActionRunner;
    friend class EventDispatcher;
    friend class EventListener;
    friend class Scheduler;

    void attach(Children& list, Node* child);
    void detach(Children& list, Node* child, bool cleanup);
    void markOrderChanged();
    void updateDisplayedColor();
    void updateChildColors();
    void computeTransform() const;
    Children allChildren() const;

    static inline uint64_t s_shownChanges = 0;

    mutable Mat4 m_transform;
    mutable bool m_transformDirty = false;
    bool m_visible = true;
    bool m_running = false;
    bool m_paused = false;
    bool m_orderDirty = false;
    bool m_ignoreAnchor = false;
    bool m_cascadeOpacity = false;
    bool m_cascadeColor = false;
    bool m_isInternal = false;
    bool m_hasSchedules = false;
    int m_zOrder = 0;
    int m_tag = kNoTag;
    int m_actionSlot = -1;
    /// Where this node stands among those whose children wait to be sorted, or -1.
    int m_sortSlot = -1;
    uint64_t m_arrival = 0;
    Node* m_parent = nullptr;
    Children m_children;
    Children m_internalChildren;

    Vec2 m_position;
    float m_positionZ = 0;
    Vec3 m_scale{1, 1, 1};
    Vec3 m_rotation;
    Vec2 m_skew;
    Vec2 m_anchor;
    Size m_size;
    Color m_color;
    Color m_displayedColor;

    std::string m_name;
    std::string m_customProperty;
    Ref<Object> m_userObject;
    int64_t m_userValue = 0;
    std::function<void()> m_onExit;
    std::vector<Ref<Action>, BlockAllocator<Ref<Action>>> m_actions;
    std::vector<Ref<EventListener>> m_listeners;
    std::vector<Ref<Component>> m_components;
};

/// `clone` that keeps the type.
template <class T>
T* cloneOf(const T* node)
{
    return node ? dynamic_cast<T*>(node->clone()) : nullptr;
}

} // namespace engine
