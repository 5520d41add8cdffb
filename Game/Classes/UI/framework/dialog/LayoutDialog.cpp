/*
 * Takes a dialog from its layout file to the screen and off again. _init loads and binds the
 * controls before the UI manager gets the dialog, and calls initControls last. Closing gives up
 * the open instance and calls onClose at once, while the node leaves the screen a frame later.
 */
#include "UI/framework/dialog/LayoutDialog.h"

#include "Engine/core/Log.h"
#include "Engine/layout/LayoutPass.h"
#include "Engine/scene/Director.h"
#include "UI/framework/UIManager.h"
#include "UI/framework/dialog/StandardControls.h"
#include "app/reload/GameReloadManager.h"

using namespace engine;

bool LayoutDialog::_init()
{
    Node* root = m_reader.Read(getUIFilePath());
    if (!root) {
        log("ui:%s fail", getUIFilePath());
        return false;
    }
    setAnchorPoint({0, 0});
    layoutUI();
    addChild(root);
    setContentSize(root->getContentSize());
    setTouchEnabled(!isTouchTransparent());
    setSwallowTouches(!isTouchTransparent());
    GameReloadManager::getInstance()->Register(this);

    m_touchClose = bindStandardControls(m_reader, [this] { close(); });
    if (m_touchClose)
        m_fullScreen = false;
    const Finder find(m_reader);
    const BindByName onClick(m_reader);
    initResource(find, onClick);
    bindController(find, onClick, BindByPtr());

    UIManager::singleton()->addGameUI(this, getUILevel());
    UIManager::refreshOrderVisible();
    if (isAutoClosable()) {
        root->listenToKeys([this](KeyCode key) {
            onKeyReleased(key);
            return false;
        });
    }
    initControls();
    return true;
}

void LayoutDialog::layoutUI()
{
    if (Node* root = getRootNode()) {
        root->setContentSize(winSize());
        layOut(root);
    }
}

void LayoutDialog::_doClose(bool)
{
    if (std::exchange(m_closing, true))
        return;
    // Released before onClose, so that onClose can already open a new dialog of the same class.
    releaseInstance();
    onClose();
    // Deferred, as a close can come from a handler of the dialog's own controls, which must not
    // vanish while it runs.
    scheduleOnce("close", 0, [this] { removeFromScreen(); });
}

void LayoutDialog::onKeyReleased(KeyCode key)
{
    UIManager* manager = UIManager::singleton();
    if (!manager->isKeyBack())
        return;
    if (key == KeyCode::Back && isAutoClosable()) {
        close();
        // One press closes one dialog: others that hear this release return at the check above.
        manager->setKeyBack(false);
    } else {
        onKeyRelease();
    }
}
