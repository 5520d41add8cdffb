/*
 * Loads a dialog's layout on each show, hands the root to the UI manager and wires the standard
 * controls and the back key to closeUI. showUI runs createUI, then initData; closeUI runs
 * removeUI, then onClose. m_shown records whether the dialog counts as open, while m_rootWidget
 * goes null when the root is gone.
 */
#include "UI/framework/dialog/CUIDialogManager.h"

#include "Engine/core/Log.h"
#include "Engine/layout/LayoutPass.h"
#include "Engine/scene/Director.h"
#include "UI/framework/UIManager.h"
#include "UI/framework/dialog/StandardControls.h"
#include "app/reload/GameReloadManager.h"

using namespace engine;

void CUIDialogManager::showUI(bool)
{
    // createUI can succeed and still leave no root, when initControls closes the dialog; initData
    // must not run then.
    if (!createUI() || !m_rootWidget) {
        log("ui:%s fail", getUIFilePath());
        return;
    }
    m_rootWidget->setVisible(true);
    GameReloadManager::getInstance()->Register(this);
    initData();
}

bool CUIDialogManager::createUI()
{
    Widget* root = dynamic_cast<Widget*>(LoadUIFile(getUIFilePath()));
    m_rootWidget = root;
    if (!root) {
        // Also reached when the layout loaded but its root is no Widget, so that root has to go
        // again.
        removeRootNode();
        return false;
    }
    layoutUI();
    UIManager::singleton()->addGameUI(root, getUILevel());
    if (!m_touchTransparent)
        root->setTouchEnabled(true);
    root->setSwallowTouches(!m_touchTransparent);
    m_touchClose = bindStandardControls(m_reader, guarded([this] { closeUI(); }));
    initControls();

    m_shown = true;
    if (isAutoClosable()) {
        root->listenToKeys([onKey = guarded([this](KeyCode key) { onKeyReleased(key); })](KeyCode key) {
            onKey(key);
            return false;
        });
    }
    return true;
}

void CUIDialogManager::layoutUI()
{
    if (m_rootWidget) {
        m_rootWidget->setContentSize(winSize());
        layOut(m_rootWidget);
    }
}

void CUIDialogManager::closeUI(bool)
{
    // onClose comes last, because it may show this dialog again.
    removeUI();
    onClose();
}

void CUIDialogManager::removeUI()
{
    m_shown = false;
    removeRootNode();
    // Needed when removeRootNode returned early and so did not call onRootNodeRemoved.
    m_rootWidget = nullptr;
    GameReloadManager::getInstance()->Unregister(this);
}

void CUIDialogManager::onRootNodeRemoved()
{
    m_rootWidget = nullptr;
    m_touchClose = nullptr;
}

void CUIDialogManager::OnGameReloaded()
{
    if (m_shown)
        closeUI();
}

void CUIDialogManager::onKeyReleased(KeyCode key)
{
    if (key != KeyCode::Back || !UIManager::singleton()->isKeyBack())
        return;
    closeUI();
    // Cleared after the close, so that another dialog hearing the same release stops at the
    // isKeyBack check.
    UIManager::singleton()->setKeyBack(false);
}

bool CUIDialogManager::isVisible() const
{
    return m_shown && m_rootWidget && m_rootWidget->isVisible();
}

void CUIDialogManager::setTouchTransparent(bool transparent)
{
    m_touchTransparent = transparent;
    if (m_rootWidget)
        m_rootWidget->setSwallowTouches(!transparent);
}

const char* CUIDialogManager::getUIName()
{
    if (m_name.empty()) {
        const std::string path = getUIFilePath();
        // With no slash, rfind gives npos and npos + 1 is 0, so the whole path is kept:
        // "ui/bag.ccbi" and "bag.ccbi" both give "bag".
        const std::string file = path.substr(path.rfind('/') + 1);
        m_name = file.substr(0, file.find(".ccbi"));
    }
    return m_name.c_str();
}

bool CUIDialogManager::getController(Node*& control, const std::string& name, Size& halfSize) const
{
    control = FindController(name);
    if (control)
        halfSize = {control->getContentSize().width / 2, control->getContentSize().height / 2};
    return control != nullptr;
}
