/*
 * Builds the scene's layers, puts dialogs on the main one and runs the callbacks registered for an
 * opening dialog, the back key and battle playback. `initialize` comes first: without a main
 * layer, addGameUI refuses nodes, and ordering or closing dialogs does nothing. Dialogs are
 * children of the main layer with their UILevel as z order, so what covers what is read from that
 * child list. The shared instance holds the layers and callbacks, while the list of windows that
 * hide the one below them is kept apart from it.
 */
#include "UI/framework/UIManager.h"

#include "Engine/actions/Actions.h"
#include "Engine/scene/Director.h"
#include "Engine/widgets/Button.h"
#include "UI/city/main/CMainUI.h"
#include "UI/framework/WindowBelow.h"
#include "UI/framework/dialog/IBaseDialog.h"
#include "UI/framework/effects/CClickEffect.h"

#include <algorithm>
#include <vector>

using namespace engine;

namespace {

constexpr int kMainLayerZ = 999;
constexpr int kVideoLayerZ = 1000;
constexpr int kEffectLayerZ = 2000;
// Has to stay the highest of the four layers, so that the mask lies over the dialogs and effects
// whose touches it blocks.
constexpr int kTouchMaskZ = 9999;

constexpr double kTouchBlockSeconds = 0.15;
constexpr int kClickEffectId = 1146;

template <class Layer>
Layer* addLayer(Node& scene, int zOrder)
{
    auto* layer = create<Layer>();
    layer->setContentSize(winSize());
    layer->setAnchorPoint({0, 0});
    scene.addChild(layer, zOrder);
    return layer;
}

void runOnce(UIManager::Callback& callback)
{
    // The slot is emptied before the call, so a callback that registers its successor does not
    // have it wiped, and one that leads back here does not run twice.
    if (const auto taken = std::exchange(callback, nullptr))
        taken();
}

void showMainScreen(bool visible)
{
    if (auto* mainScreen = CMainUI::_getDialog())
        mainScreen->setVisible(visible);
}

} // namespace

UIManager* UIManager::singleton()
{
    // Created on first use and never deleted, so no destructor runs at exit.
    static auto* const instance = new UIManager;
    return instance;
}

bool UIManager::initialize(Node* scene)
{
    if (!scene)
        return false;
    m_mainScene = scene;
    m_mainLayer = addLayer<Node>(*scene, kMainLayerZ);
    m_effectLayer = addLayer<Widget>(*scene, kEffectLayerZ);
    m_videoLayer = addLayer<Node>(*scene, kVideoLayerZ);
    m_videoLayer->setVisible(false);

    // The dialogs lie above their layer, so they hear a key first.
    m_mainLayer->listenToKeys([this](KeyCode key) {
        onKeyReleased(key);
        return false;
    });

    m_touchMask = addLayer<Widget>(*scene, kTouchMaskZ);
    m_touchMask->setName("TouchMaskLayer");
    m_touchMask->setTouchEnabled(true);
    m_touchMask->setVisible(false);
    return true;
}

bool UIManager::addGameUI(Node* node, UILevel level)
{
    if (!node || !m_mainLayer)
        return false;
    // Drops the hide still pending from an earlier dialog. With one opened at 0 s and another at
    // 0.10 s, the first timer would lift the mask at 0.15 s instead of 0.25 s.
    m_touchMask->stopAllActions();
    m_touchMask->setVisible(true);
    m_touchMask->runAction(act::sequence(act::delay(kTouchBlockSeconds), act::hide()));

    m_mainLayer->addChild(node, static_cast<int>(level));

    // Observers are told after the node has joined the layer, so they can already reach its
    // parent.
    if (auto* dialog = dynamic_cast<IBaseDialog*>(node); dialog && !m_addUIObservers.empty()) {
        if (const auto found = m_addUIObservers.find(dialog->getUIName()); found != m_addUIObservers.end())
            callCopyOf(found->second.callback, node);
    }
    return true;
}

namespace {

/// The windows that keep the one below them hidden; only compared, never followed.
std::vector<const IBaseDialog*>& windowsHidingBelow()
{
    static std::vector<const IBaseDialog*> windows;
    return windows;
}

} // namespace

void hideWindowBelow(const IBaseDialog* window, bool hide)
{
    std::vector<const IBaseDialog*>& windows = windowsHidingBelow();
    // Erasing first keeps a window in the list at most once, however often it asks to hide. Its
    // entry stays until a call with `hide` false, which is due before the window is destroyed, as
    // a later one could get the same address.
    std::erase(windows, window);
    if (hide && window)
        windows.push_back(window);
}

bool hidesWindowBelow(const IBaseDialog* window)
{
    const std::vector<const IBaseDialog*>& windows = windowsHidingBelow();
    return window && std::find(windows.begin(), windows.end(), window) != windows.end();
}

void UIManager::refreshOrderVisible()
{
    Node* layer = singleton()->m_mainLayer;
    if (!layer)
        return;
    // The walk below goes from the last child to the first, which is top to bottom only once the
    // children are sorted.
    layer->sortChildren();
    const Node::Children children = layer->getChildren();
    bool covered = false;
    bool windowBelowHidden = false;
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        auto* dialog = dynamic_cast<IBaseDialog*>(child->get());
        const bool hiddenWindow = windowBelowHidden && dialog && !dialog->isFullScreen();
        (*child)->setVisible(!covered && !hiddenWindow);
        // Only dialogs change this flag, so a plain node in between does not use it up, and a
        // window that is itself hidden hides nothing. Take, from the top, D that hides below, C,
        // full-screen B and A: D shows, C is hidden, B shows and A is covered.
        if (dialog)
            windowBelowHidden = (*child)->isVisible() && hidesWindowBelow(dialog);
        covered = covered || (dialog && dialog->isFullScreen());
    }
}

void UIManager::closeAllAutoCloseDialog(bool quickLogin)
{
    if (!m_mainLayer)
        return;
    // Walks a copy of the list, because closing a dialog can take it out of the layer during the
    // loop.
    const Node::Children children = m_mainLayer->getChildren();
    for (Node* child : children) {
        auto* dialog = dynamic_cast<IBaseDialog*>(child);
        if (dialog && dialog->isAutoClosable() && (!quickLogin || dialog->isQuickLoginClose()))
            dialog->_doClose(true);
    }
}

void UIManager::closeUI(IBaseDialog* dialog, bool flag)
{
    if (dialog)
        dialog->_doClose(flag);
}

void UIManager::setOnShowQuitDialog(Callback callback)
{
    singleton()->m_onShowQuitDialog = std::move(callback);
}

void UIManager::onKeyReleased(KeyCode key)
{
    if (key == KeyCode::Back && m_keyBack)
        callCopyOf(m_onShowQuitDialog);
    // Reset after the check: a release that a dialog took arrives with the flag false, skips the
    // quit callback and makes the next one count again.
    m_keyBack = true;
}

void UIManager::setOnAddUIEvent(const std::string& dialogName, const CallbackOwner* owner, AddUICallback callback)
{
    if (!callback)
        m_addUIObservers.erase(dialogName);
    else if (owner)
        m_addUIObservers[dialogName] = {owner, owner->guarded(std::move(callback))};
    else
        m_addUIObservers[dialogName] = {nullptr, std::move(callback)};
}

void UIManager::removeEvent(const CallbackOwner* owner)
{
    // A null owner removes the observers that were registered without one.
    std::erase_if(m_addUIObservers, [owner](const auto& entry) { return entry.second.owner == owner; });
}

void UIManager::onEnterVedioPlay()
{
    closeAllAutoCloseDialog(false);
    showMainScreen(false);
    // Runs last, so that a dialog opened by the callback is not closed by the step above.
    runOnce(m_onEnterVideo);
}

void UIManager::onExitVedioPlay()
{
    showMainScreen(true);
    runOnce(m_onExitVideo);
    // Kept in a slot of its own, so that setting the other pair of callbacks does not replace it.
    runOnce(m_onExitVideoBattle);
}

void UIManager::setEnterExitVideoPlayEvent(Callback onEnter, Callback onExit)
{
    m_onEnterVideo = std::move(onEnter);
    m_onExitVideo = std::move(onExit);
}

void UIManager::setExitVideoPlayEventForVideoBattleManager(Callback onExit)
{
    m_onExitVideoBattle = std::move(onExit);
}

void UIManager::initButtonClickEffect()
{
    if (m_clickEffect)
        return;
    m_clickEffect = CClickEffect::create(kClickEffectId, nullptr, "animation0", nullptr);
    // If the effect could not be created, the member stays null and the next call tries again.
    if (m_clickEffect)
        Button::setPressEffect(m_clickEffect);
}
