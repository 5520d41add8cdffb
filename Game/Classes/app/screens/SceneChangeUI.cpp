/*
 * Runs a transition in two halves. The closing animation ends in onCovered, which calls the caller
 * and, with autoEnd, goes on to the opening; the opening ends in onFinished, which hides the
 * dialog, calls back and closes it. A show without a covered callback starts at the opening. Both
 * halves pass through play, which posts the end step when no animation can run.
 */
#include "app/screens/SceneChangeUI.h"

#include "Engine/render/SkeletalModel.h"
#include "Engine/render/TextureCache.h"
#include "app/frame/CContinualRunner.h"
#include "app/screens/ScreenSkeleton.h"

using namespace engine;

namespace {

constexpr char kSkeletonFile[] = "scene/spine/skeleton.json";
constexpr char kAtlasFile[] = "scene/spine/skeleton.atlas";
constexpr float kCloudSpeed = 1.5f;

} // namespace

void SceneChangeUI::showUI(Callback onCovered, Callback onFinished, bool autoEnd)
{
    IUniqueDialog::showUI(true, {std::move(onCovered), std::move(onFinished), autoEnd, {}, {}});
}

void SceneChangeUI::showEndUI(Callback onFinished)
{
    IUniqueDialog::showUI(true, {std::nullopt, std::move(onFinished), false, {}, {}});
}

void SceneChangeUI::closeUI()
{
    if (auto* transition = _getDialog())
        transition->doClose();
}

void SceneChangeUI::bindController(const Finder& find, const BindByName&, const BindByPtr&)
{
    find(m_pNode, "m_pNode");
}

void SceneChangeUI::initData(const ShowData& data)
{
    m_autoEnd = data.autoEnd;
    m_onCovered = data.onCovered.value_or(m_onCovered);
    Callback finished = data.onFinished.value_or(m_onFinished);
    if (data.beforeFinished || data.afterFinished) {
        // Wraps whatever callback is in place. With A there, a joiner who brings B before and C
        // after gets the order B, A, C, and a later joiner wraps all three.
        finished = [before = data.beforeFinished, finished = std::move(finished), after = data.afterFinished] {
            for (const Callback* step : {&before, &finished, &after})
                if (*step)
                    (*step)();
        };
    }
    m_onFinished = std::move(finished);

    m_clouds = nullptr;
    if (m_pNode)
        m_clouds = m_pNode->add<SkeletalModel>(kSkeletonFile, kAtlasFile, scaleToCover(getContentSize()));
    if (m_clouds)
        m_clouds->setTimeScale(kCloudSpeed);

    if (data.onCovered)
        play("beging", &SceneChangeUI::onCovered);
    else
        doClose();
}

void SceneChangeUI::doClose()
{
    play("end", &SceneChangeUI::onFinished);
}

void SceneChangeUI::play(const char* animation, void (SceneChangeUI::*onEnd)())
{
    // Without clouds the scene is still swapped.
    if (!m_clouds || !m_clouds->setAnimation(0, animation, false)) {
        post([this, onEnd] { (this->*onEnd)(); });
        return;
    }
    m_clouds->setEndListener([this, onEnd, clouds = m_clouds](int) {
        // Cleared first: the caller's callback may start the next half.
        clouds->setEndListener(nullptr);
        if (!isClosing())
            (this->*onEnd)();
    });
}

void SceneChangeUI::post(Callback work)
{
    CContinualRunner::singleton()->PostUserEvent(guarded([this, work = std::move(work)] {
        // Tested when the event runs, since the dialog may have begun to close after the post.
        if (!isClosing())
            work();
    }));
}

void SceneChangeUI::onCovered()
{
    callCopyOf(m_onCovered);
    // Nested, so that the opening waits for a second event, posted only once the first one runs.
    if (m_autoEnd)
        post([this] { post([this] { doClose(); }); });
    // Comes after the callback, which may have released the old scene's textures.
    TextureCache::instance().removeUnused();
}

void SceneChangeUI::onFinished()
{
    setVisible(false);
    callCopyOf(m_onFinished);
    // Posted because this may still be running inside the end listener of the clouds, which belong
    // to the dialog.
    post([this] { close(); });
}
