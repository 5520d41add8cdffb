#pragma once

#include "UI/framework/dialog/IUniqueDialog.h"

/// Switches for music and sound effects and their volumes. The dialog edits a copy; the audio and the device
/// settings change only on Save or on Restore defaults.
class MusicUI : public IUniqueDialog<MusicUI> {
public:
    static inline const char* SC_UI_FILE_PATH = "ui/system_sound.csb";
    static constexpr float kDefaultVolume = 0.7f;

    const char* getUIFilePath() const override { return SC_UI_FILE_PATH; }

    void onClickMusic();
    void onClickEffect();
    void onMusicSldierCallback(engine::Slider* sender, int event);
    void onEffectSldierCallBack(engine::Slider* sender, int event);
    void onClickRecover();
    void onClickSave();

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr&) override;
    void initControls() override;

private:
    void showSwitches();

    engine::Slider* m_pSlider_1 = nullptr;
    engine::Slider* m_pSlider_2 = nullptr;
    engine::CheckBox* m_pCheckSel_music = nullptr;
    engine::CheckBox* m_pCheckSel_sound = nullptr;
    float m_musicVolume = kDefaultVolume;
    float m_effectsVolume = kDefaultVolume;
    bool m_musicOn = true;
    bool m_effectsOn = true;
};
