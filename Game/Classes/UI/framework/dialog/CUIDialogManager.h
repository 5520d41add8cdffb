#pragma once

#include "UI/framework/UILevel.h"
#include "UI/framework/dialog/CBaseUIManager.h"
#include "app/reload/IGameReloaded.h"

/// A dialog that is not a node, so that several of one class can be open. Each show loads the layout anew and a close
/// removes it at once. The UI manager never takes it for full screen and "close all" leaves it open.
class CUIDialogManager : public CBaseUIManager, public IGameReloaded {
public:
    void showUI(bool flag = false);
    void closeUI(bool flag = false);
    /// Closes without calling onClose.
    virtual void removeUI();

    bool isVisible() const;
    void setTouchTransparent(bool transparent);
    engine::Widget* getRootWidget() const { return m_rootWidget; }
    /// The "touchclose" area, or null.
    engine::Widget* getCloselay() const { return m_touchClose; }

    virtual const char* getUIFilePath() const = 0;
    virtual const char* getUIName();
    virtual UILevel getUILevel() const { return UILevel::Default; }
    virtual bool isAutoClosable() const { return true; }
    /// Finds a control and half its size.
    virtual bool getController(engine::Node*& control, const std::string& name, engine::Size& halfSize) const;

    void OnGameReloaded() override;

protected:
    virtual bool createUI();
    virtual void initControls() = 0;
    virtual void initData() {}
    virtual void onClose() {}
    virtual void layoutUI();
    void onRootNodeRemoved() override;

private:
    void onKeyReleased(engine::KeyCode key);

    engine::WeakRef<engine::Widget> m_rootWidget;
    engine::WeakRef<engine::Widget> m_touchClose;
    std::string m_name;
    bool m_shown = false;
    bool m_touchTransparent = false;
};
