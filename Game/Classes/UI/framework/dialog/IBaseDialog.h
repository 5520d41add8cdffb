#pragma once

#include "UI/framework/WidgetTypes.h"
#include "UI/framework/reader/Binding.h"
#include "base/CallbackOwner.h"
#include "data/player/IUserListener.h"

#include <array>

template <class Listener>
class VectorRegister;

/// What all dialogs share: the layout, the resource bar (live in any layout that has its controls), the fly effects,
/// the open and close animations, and the answers that the UI manager asks for. Dialogs derive from IUniqueDialog.
class IBaseDialog : public engine::Widget, public IUserListener, public CallbackOwner {
public:
    using AttributeGetter = std::function<int64_t(AttributeNumber)>;
    using ResourceClickHandler = std::function<void(AttributeNumber)>;
    using WidgetCallback = std::function<void(engine::Widget*)>;

    /// The three hooks through which start-up connects the dialogs to the player.
    static void initAttrGetter(AttributeGetter getter);
    static void initResourceFunc(ResourceClickHandler handler);
    static void setUserMangerInstance(VectorRegister<IUserListener>* userManager);

    /// Plays a sound effect when a touch on the widget begins; null is ignored.
    static void setWidgetSound(engine::Widget* widget, int soundId);

    virtual void _doClose(bool flag) = 0;

    virtual const char* getUIFilePath() const = 0;
    /// "bag" for "ui/bag.csb".
    virtual std::string getUIName() const;
    /// Whether the back key and "close all" close it.
    virtual bool isAutoClosable() const { return true; }
    virtual bool isQuickLoginClose() const { return true; }
    /// What lies below a full-screen dialog is hidden. A layout with a "touchclose" area is not full screen.
    virtual bool isFullScreen() const { return m_fullScreen && !m_animating; }
    virtual bool isTouchTransparent() const { return false; }

    engine::Node* getRootNode() const { return m_reader.getRootNode(); }
    /// Hands the tutorial a widget, or null. Overridden for widgets that only come to exist later.
    virtual bool getWidgetAsync(const std::string& name, const WidgetCallback& callback);

    using IUserListener::onMainPlayerAttrChange;
    /// Refreshes the resource bar; an override calls this too.
    void onMainPlayerAttrChange(AttributeNumber attribute) override;
    void UpdateResource();
    void onClickResource(AttributeNumber attribute);

    virtual int getResourceEffect(AttributeNumber attribute) const;
    virtual engine::Node* getResourceIcon(AttributeNumber attribute) const;
    /// Sends the resource's effect from `source` to its icon in the bar.
    virtual void flyResource(engine::Node* source, AttributeNumber attribute);
    /// Shows `fly` at `from` for a second, then sends it to `to` and removes it.
    virtual void flyToNode(engine::Node* fly, engine::Node* from, engine::Node* to);
    virtual void flyToNodeByName(engine::Node* fly, engine::Node* from, const std::string& targetName);

    virtual void playOpenUIAnimation();
    /// Removes the dialog when it ends.
    virtual void playCloseUIAnimation();

protected:
    void initResource(const Finder& find, const BindByName& onClick);
    /// Leaves the scene now, and shows again what the dialog covered.
    void removeFromScreen();

    SimpleCSReader m_reader;
    bool m_fullScreen = true;

private:
    static constexpr size_t kResourceCount = 4;

    engine::Vec2 positionInRoot(const engine::Node& node) const;
    void beginAnimation();

    std::array<engine::Text*, kResourceCount> m_resourceTexts{};
    std::array<engine::ImageView*, kResourceCount> m_resourceIcons{};
    engine::Text* m_goldText = nullptr;
    engine::Widget* m_animationMask = nullptr;
    bool m_animating = false;
};

/// The lowest open dialog of that name. It still finds a dialog in the frame in which that was closed.
IBaseDialog* _findDialog(const std::string& name); // NOLINT(bugprone-reserved-identifier): the name callers know
