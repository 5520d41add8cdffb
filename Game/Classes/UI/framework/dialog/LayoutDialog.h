#pragma once

#include "UI/framework/UILevel.h"
#include "UI/framework/dialog/IBaseDialog.h"
#include "app/reload/IGameReloaded.h"

/// How a dialog opens and closes: the part of IUniqueDialog that is the same for every dialog class.
class LayoutDialog : public IBaseDialog, public IGameReloaded {
public:
    /// The dialog leaves the screen in the next frame. Closing it again meanwhile does nothing.
    void _doClose(bool flag) override;
    void close() { _doClose(false); }
    bool isClosing() const { return m_closing; }

    virtual UILevel getUILevel() const { return UILevel::Default; }

    void OnGameReloaded() override { _doClose(true); }

protected:
    /// Loads the layout, binds it and puts the dialog on screen. False if the layout did not load.
    bool _init();

    virtual void bindController(const Finder&, const BindByName&, const BindByPtr&) {}
    /// Called once, when the dialog is bound and on screen.
    virtual void initControls() {}
    virtual void onClose() {}
    /// A key was released that does not close the dialog.
    virtual void onKeyRelease() {}
    virtual void layoutUI();

    /// Stops being the open instance of its class.
    virtual void releaseInstance() = 0;

    /// For look-ups after bindController.
    Finder finder() const { return Finder(m_reader); }

    engine::Widget* m_touchClose = nullptr;

private:
    void onKeyReleased(engine::KeyCode key);

    bool m_closing = false;
};
