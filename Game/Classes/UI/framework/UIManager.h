#pragma once

#include "Engine/core/Object.h"
#include "UI/framework/UILevel.h"
#include "base/CallbackOwner.h"

#include <functional>
#include <string>
#include <unordered_map>

namespace engine {
class Node;
class Widget;
enum class KeyCode;
} // namespace engine

class IBaseDialog;

/// Owns the layers of the one scene. Every dialog enters the scene here.
class UIManager {
public:
    using Callback = std::function<void()>;
    using AddUICallback = std::function<void(engine::Node*)>;

    static UIManager* singleton();

    bool initialize(engine::Node* scene);

    engine::Node* getMainScene() const { return m_mainScene; }
    /// The parent of every dialog.
    engine::Node* getMainLayer() const { return m_mainLayer; }
    engine::Node* getVedioLayer() const { return m_videoLayer; }
    /// Above all dialogs, for passing effects and tips.
    engine::Widget* getEffectLayer() const { return m_effectLayer; }

    /// Also swallows all touches for a moment, so that the tap that opened a dialog cannot open a second one.
    bool addGameUI(engine::Node* node, UILevel level);
    /// Hides what lies below the topmost full-screen dialog and shows the rest.
    static void refreshOrderVisible();
    /// After a quick login, dialogs that ask to stay open are spared.
    void closeAllAutoCloseDialog(bool quickLogin);
    void closeUI(IBaseDialog* dialog, bool flag);

    /// False from the moment a dialog takes a release of the back key until that release has reached the main layer.
    bool isKeyBack() const { return m_keyBack; }
    void setKeyBack(bool available) { m_keyBack = available; }
    /// What the back key does when no dialog takes it.
    static void setOnShowQuitDialog(Callback callback);

    /// Observes the opening of the dialog of that name; one observer per name. An empty callback removes it.
    void setOnAddUIEvent(const std::string& dialogName, const CallbackOwner* owner, AddUICallback callback);
    void removeEvent(const CallbackOwner* owner);

    void onEnterVedioPlay();
    void onExitVedioPlay();
    /// Each of these callbacks runs once, at the next entry into or exit from battle playback.
    void setEnterExitVideoPlayEvent(Callback onEnter, Callback onExit);
    void setExitVideoPlayEventForVideoBattleManager(Callback onExit);

    /// Installs the effect that every button shows when pressed.
    void initButtonClickEffect();

private:
    struct AddUIObserver {
        const CallbackOwner* owner;
        AddUICallback callback;
    };

    void onKeyReleased(engine::KeyCode key);

    engine::WeakRef<engine::Node> m_mainScene;
    engine::WeakRef<engine::Node> m_mainLayer;
    engine::WeakRef<engine::Node> m_videoLayer;
    engine::WeakRef<engine::Widget> m_effectLayer;
    engine::WeakRef<engine::Widget> m_touchMask;
    engine::Ref<engine::Node> m_clickEffect;
    bool m_keyBack = true;
    std::unordered_map<std::string, AddUIObserver> m_addUIObservers;
    Callback m_onShowQuitDialog;
    Callback m_onEnterVideo;
    Callback m_onExitVideo;
    Callback m_onExitVideoBattle;
};
