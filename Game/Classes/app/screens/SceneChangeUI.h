#pragma once

#include "UI/framework/dialog/IUniqueDialog.h"

#include <optional>

namespace engine {
class SkeletalModel;
}

/// The clouds that close over the screen while its scene is swapped, and open again.
class SceneChangeUI : public IUniqueDialog<SceneChangeUI> {
public:
    using Callback = std::function<void()>;

    /// A callback that is absent leaves that of an earlier show in place.
    struct ShowData {
        std::optional<Callback> onCovered;
        std::optional<Callback> onFinished;
        bool autoEnd = false;
        /// Run when the clouds have opened, just before and just after the finished callback in place: one who joins
        /// a change already under way adds his own work without knowing whose callback is there.
        Callback beforeFinished;
        Callback afterFinished;
    };

    /// Without `autoEnd` the clouds stay closed until closeUI or showEndUI.
    static void showUI(Callback onCovered, Callback onFinished, bool autoEnd);
    /// Plays only the opening.
    static void showEndUI(Callback onFinished);
    /// Opens the clouds, if they are there.
    static void closeUI();

    void initData(const ShowData& data);
    void doClose();

    const char* getUIFilePath() const override { return "ui/transitions_1.csb"; }
    UILevel getUILevel() const override { return UILevel::Transition; }
    bool isAutoClosable() const override { return false; }
    bool isFullScreen() const override { return false; }

private:
    void bindController(const Finder& find, const BindByName&, const BindByPtr&) override;
    void play(const char* animation, void (SceneChangeUI::*onEnd)());
    void post(Callback work);
    void onCovered();
    void onFinished();

    engine::Node* m_pNode = nullptr;
    engine::SkeletalModel* m_clouds = nullptr;
    Callback m_onCovered;
    Callback m_onFinished;
    bool m_autoEnd = false;
};
