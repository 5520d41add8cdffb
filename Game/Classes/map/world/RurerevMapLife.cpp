// What the world map does around its view: the music, the clouds and their overlay, a full-screen video that
// closes and rebuilds it, a soft restart and a quick reconnect.

#include "map/world/MapOverlay.h"
#include "map/world/RurerevMap.h"

#include "Engine/actions/Actions.h"
#include "Engine/render/Gpu.h"
#include "Engine/render/Sprite.h"
#include "Engine/render/Texture.h"
#include "UI/framework/UIManager.h"
#include "app/audio/AudioManager.h"
#include "app/screens/SceneChangeUI.h"
#include "app/settings/CSystemEnvironment.h"
#include "config/map/CClientMapConfig.h"
#include "render/ShaderMgr.h"

#include <charconv>
#include <cstdlib>

namespace {

// The everyday track. PlayBackgroundMusic compares the current music with it, so that a call in
// peacetime does not restart a track already playing.
constexpr uint16_t kMapMusic = 2;
constexpr const char* kAdvancedBlendExtension = "GL_KHR_blend_equation_advanced";

bool s_overlayEnabled = true;

// The extension is looked up on the first call and the answer kept for the whole run. The static
// sits inside the function so that the graphics layer is not queried during static initialisation,
// before it exists.
bool hasAdvancedBlend()
{
    static const bool has = engine::gpu::hasExtension(kAdvancedBlendExtension);
    return has;
}

/// The battle tracks of the map table, as sound ids.
std::vector<uint16_t> battleTracks()
{
    std::vector<uint16_t> tracks;
    for (const std::string& entry : CClientMapConfig::singleton()->attackMusic) {
        // An entry counts only if it starts with a number that fits 16 bits and is not zero. "12"
        // gives 12, while "abc", an empty entry, "0" and "70000" are dropped, so the list may come
        // back empty.
        uint16_t id = 0;
        if (std::from_chars(entry.data(), entry.data() + entry.size(), id).ec == std::errc{} && id != 0)
            tracks.push_back(id);
    }
    return tracks;
}

void startMapMusic()
{
    AudioManager* audio = AudioManager::singleton();
    audio->StopAllEffectAudio();
    audio->PlayBackground(kMapMusic, true);
}

} // namespace

bool RurerevMapIsPsOverlayEnabled()
{
    return s_overlayEnabled;
}

// Only stores the flag. It is read when ApplyPsOverlayEffect next runs, so clouds already set up
// keep their look.
void RurerevMapSetPsOverlayEnabled(bool enabled)
{
    s_overlayEnabled = enabled;
}

// Gives a node the overlay blend in one of two ways, or hides it when the effect is off or cannot
// be had. It never makes a node visible again, and CreateCloudEffect reads the visibility
// afterwards as the result. Nodes that are not drawable are left alone.
void ApplyPsOverlayEffect(engine::Node* node)
{
    auto* drawable = dynamic_cast<engine::Drawable*>(node);
    if (!drawable)
        return;
    if (!CClientMapConfig::singleton()->CloudEffect.EnableLightEff || !s_overlayEnabled ||
        !CSystemEnvironment::singleton()->isOpenParticleSyetem()) {
        drawable->setVisible(false);
        return;
    }
    // With the extension the GPU does the overlay itself, through a blend equation.
    if (hasAdvancedBlend()) {
        if (engine::ProgramState* state = ShaderMgr::singleton()->getOrCreateProgramState(ShaderMgr::kAdvancedBlend))
            drawable->setProgramState(state);
        drawable->setBlendEquation(engine::BlendEquation::Overlay);
        drawable->setBlendFunc(engine::kBlendStraightAlpha);
        return;
    }
    engine::ProgramState* state = ShaderMgr::singleton()->getOrCreateProgramState(ShaderMgr::kPsOverlay);
    // The fallback draws with blending off and leaves the mixing to the shader. Without its
    // program the plain picture would cover the map, so the node is hidden instead.
    if (!state) {
        drawable->setVisible(false);
        return;
    }
    drawable->setProgramState(state);
    drawable->setBlendFunc(engine::kBlendOff);
}

engine::Node* CreateCloudEffect(engine::Vec2 position, engine::Node* parent)
{
    const auto& cloud = CClientMapConfig::singleton()->CloudEffect;
    auto* sprite = engine::create<engine::Sprite>(cloud.FilePath);
    if (!sprite)
        return nullptr;
    ApplyPsOverlayEffect(sprite);
    // A hidden cloud is returned without a parent, a drift or a position; the caller still gets a
    // sprite, not null.
    if (!sprite->isVisible())
        return sprite;
    if (parent)
        parent->addChild(sprite);
    sprite->setAnchorPoint({0.5F, 0.5F});
    sprite->setPosition(position);
    if (engine::Texture* texture = sprite->getTexture()) {
        texture->setFilter(engine::Texture::Filter::Linear);
        // Repeat wrapping is what lets the texture rect below grow far past the picture and show
        // it as tiles.
        texture->setWrap(engine::Texture::Wrap::Repeat);
    }
    static constexpr engine::Vec2 kDirections[] = {{0, 1},  {0, -1}, {1, 0},  {1, 1},
                                                   {1, -1}, {-1, 0}, {-1, 1}, {-1, -1}};
    // The drift's direction is only for the eye.
    const engine::Vec2 direction = kDirections[(lrand48() & 0xFFF) % 8];
    const float zoom = cloud.Zoom > 0 ? cloud.Zoom : 1;
    const engine::Size size = sprite->getContentSize();
    // One step is exactly one repeat of the pattern as drawn, so the jump back to the start at the
    // end of each loop is not seen. A picture 256 wide at zoom 2 moves 512.
    const engine::Vec2 movement{direction.x * size.width * zoom, direction.y * size.height * zoom};
    const engine::Rect rect = sprite->getTextureRect();
    // Dividing by the zoom here cancels the scale set next, so the cloud covers 1024 picture
    // widths at any zoom. For width 256 and zoom 2 the rect is 131072 wide and is drawn 262144
    // wide.
    sprite->setTextureRect({rect.origin, {rect.size.width * 1024 / zoom, rect.size.height * 1024 / zoom}});
    sprite->setScale(zoom);
    sprite->runAction(engine::act::repeatForever(
        engine::act::sequence(engine::act::moveBy(cloud.LoopDuration, movement), engine::act::place(position))));
    return sprite;
}

void RurerevMap::PlayBackgroundMusic(bool battle)
{
    if (m_musicLocked || !m_view.scrollView())
        return;
    AudioManager* audio = AudioManager::singleton();
    if (!battle) {
        // Cancels the pending return from a battle track, which is scheduled under the same key.
        m_view.scrollView()->unschedule("bgm");
        if (audio->getCurrentMusicId() != kMapMusic)
            audio->PlayBackground(kMapMusic, true);
        return;
    }
    const std::vector<uint16_t> tracks = battleTracks();
    // A battle track that is already playing is left to run, along with its scheduled return, so
    // repeated battle calls do not restart the music.
    if (tracks.empty() || std::ranges::find(tracks, audio->getCurrentMusicId()) != tracks.end())
        return;
    const uint16_t track = tracks[static_cast<size_t>(lrand48() & 0xFFF) % tracks.size()];
    const int gap = audio->PlayBackground(track, false);
    // The battle track is played without looping, and the timer brings the map music back. It
    // lives on the scroll view, which is why the method needs one.
    if (gap != 0)
        m_view.scrollView()->scheduleOnce("bgm", gap + 1, [this] { PlayBackgroundMusic(false); });
}

void RurerevMap::hookVideos()
{
    UIManager::singleton()->setEnterExitVideoPlayEvent(
        [this] {
            AudioManager::singleton()->StopAllEffectAudio();
            close();
        },
        [this] {
            show();
            focusPos(0, m_ownCastlePos);
            if (!m_musicLocked)
                startMapMusic();
            present();
            // The clouds that cover the change open now, and the map takes its updates once they have.
            if (SceneChangeUI::_getDialog()) {
                SceneChangeUI::IUniqueDialog::showUI(true, {.onCovered = std::nullopt,
                                                            .onFinished = std::nullopt,
                                                            .autoEnd = true,
                                                            .beforeFinished =
                                                                [this] {
                                                                    enableObjSyncInfoProcess();
                                                                    // The stored action is emptied before it is called,
                                                                    // so it runs once, and it may store a new one for
                                                                    // the next time.
                                                                    if (auto once = std::exchange(m_afterEnter, {}))
                                                                        once();
                                                                },
                                                            .afterFinished = {}});
            }
        });
}

void RurerevMap::OnGameReloaded()
{
    if (m_storyMode)
        return;
    close();
    // The monster found before belongs to the world that is gone, and perhaps to another account.
    m_search = {};
    OwnMarchManager::singleton()->clear();
    // The video callbacks hold a pointer to this map, so they are taken out when the world is
    // closed for a reload.
    UIManager::singleton()->setEnterExitVideoPlayEvent({}, {});
}

// Unlike OnGameReloaded, this keeps the view, the monster search and the video callbacks, and
// drops just the marches.
void RurerevMap::onQuickLogin()
{
    if (m_storyMode)
        return;
    // The server sends them all again; the view stays and is announced again after the player's record.
    OwnMarchManager::singleton()->clear();
}
