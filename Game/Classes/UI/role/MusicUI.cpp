/*
 * Holds the volumes and switches in members while the player edits them. initControls loads the
 * members and widgets from AudioManager, and taps and slider moves then change the members alone.
 * onClickSave hands the members to AudioManager, while onClickRecover hands it the defaults and
 * resets members and widgets to match. Both finish by writing the local settings file and showing
 * a tip.
 */
#include "UI/role/MusicUI.h"

#include "Engine/widgets/CheckBox.h"
#include "Engine/widgets/Slider.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/framework/reader/Binding.h"
#include "UI/framework/tips/CSystemTip.h"
#include "app/audio/AudioManager.h"
#include "app/settings/CSystemEnvironment.h"
#include "base/Saturate.h"

namespace {

constexpr float kPercent = 100.0f;

// Turns a volume into slider steps, so 0.7 gives 70. The slider callbacks divide by the same
// kPercent to get back.
int percentOf(float volume)
{
    return saturate<int>(volume * kPercent);
}

void setSlider(engine::Slider* slider, int percent)
{
    if (slider)
        slider->setPercent(percent);
}

} // namespace

void MusicUI::bindController(const Finder& find, const BindByName& onClick, const BindByPtr&)
{
    onClick("Panel_2", [this] { onClickMusic(); });
    onClick("Panel_3", [this] { onClickEffect(); });
    onClick("m_pBtn_sound_1", [this] { onClickRecover(); });
    onClick("m_pBtn_sound_2", [this] { onClickSave(); });
    // The check boxes only display. The panels around them take the tap and flip the member, so a
    // box that also reacted to touch could get out of step with m_musicOn or m_effectsOn.
    for (engine::CheckBox** box : {&m_pCheckSel_music, &m_pCheckSel_sound}) {
        find(*box, box == &m_pCheckSel_music ? "m_pCheckSel_music" : "m_pCheckSel_sound");
        if (*box)
            (*box)->setTouchEnabled(false);
    }
    const int defaultPercent = percentOf(kDefaultVolume);
    if (find(m_pSlider_1, "Slider_1")) {
        // A starting position only; initControls moves the slider to the real volume.
        m_pSlider_1->setPercent(defaultPercent);
        m_pSlider_1->setEventCallback([this](engine::Slider* sender, engine::Slider::Event event) {
            onMusicSldierCallback(sender, static_cast<int>(event));
        });
    }
    if (find(m_pSlider_2, "Slider_2")) {
        m_pSlider_2->setPercent(defaultPercent);
        m_pSlider_2->setEventCallback([this](engine::Slider* sender, engine::Slider::Event event) {
            onEffectSldierCallBack(sender, static_cast<int>(event));
        });
    }
}

void MusicUI::initControls()
{
    const AudioManager* audio = AudioManager::singleton();
    m_musicVolume = audio->getBackgroundMusicVolume();
    setSlider(m_pSlider_1, percentOf(m_musicVolume));
    m_effectsVolume = audio->getEffectsVolume();
    setSlider(m_pSlider_2, percentOf(m_effectsVolume));
    m_musicOn = audio->isMusicOn();
    m_effectsOn = audio->isEffectOn();
    showSwitches();
}

// Redraws both boxes from the members, so it must follow every change to m_musicOn or m_effectsOn.
void MusicUI::showSwitches()
{
    if (m_pCheckSel_music)
        m_pCheckSel_music->setSelected(m_musicOn);
    if (m_pCheckSel_sound)
        m_pCheckSel_sound->setSelected(m_effectsOn);
}

void MusicUI::onClickMusic()
{
    m_musicOn = !m_musicOn;
    showSwitches();
}

void MusicUI::onClickEffect()
{
    m_effectsOn = !m_effectsOn;
    showSwitches();
}

// The kind of event is ignored: whatever happened, the slider's current percent is taken, so 35
// gives 0.35. Nothing is heard until Save.
void MusicUI::onMusicSldierCallback(engine::Slider* sender, int)
{
    if (sender)
        m_musicVolume = static_cast<float>(sender->getPercent()) / kPercent;
}

void MusicUI::onEffectSldierCallBack(engine::Slider* sender, int)
{
    if (sender)
        m_effectsVolume = static_cast<float>(sender->getPercent()) / kPercent;
}

void MusicUI::onClickRecover()
{
    // The members are reset together with the audio. Otherwise a later Save would bring back the
    // edits made before the restore.
    m_musicVolume = kDefaultVolume;
    m_effectsVolume = kDefaultVolume;
    m_musicOn = true;
    m_effectsOn = true;
    showSwitches();
    AudioManager* audio = AudioManager::singleton();
    audio->setEffectsVolume(kDefaultVolume);
    audio->setBackgroundMusicVolume(kDefaultVolume);
    // showSwitches covers only the check boxes, so the sliders are moved separately.
    setSlider(m_pSlider_1, percentOf(kDefaultVolume));
    setSlider(m_pSlider_2, percentOf(kDefaultVolume));
    audio->SetPlayBackgroundAudio(true);
    audio->SetPlayEffectAudion(true);
    CSystemEnvironment::singleton()->saveLocalFile();
    CSystemTip::showTid("setting_sound_msg_default");
}

void MusicUI::onClickSave()
{
    AudioManager* audio = AudioManager::singleton();
    audio->setEffectsVolume(m_effectsVolume);
    audio->setBackgroundMusicVolume(m_musicVolume);
    audio->SetPlayBackgroundAudio(m_musicOn);
    audio->SetPlayEffectAudion(m_effectsOn);
    // The file is written last, once all four audio settings are in place.
    CSystemEnvironment::singleton()->saveLocalFile();
    CSystemTip::showTid("setting_sound_msg_save");
}
