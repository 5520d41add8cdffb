#pragma once

#include "UI/city/science/ScienceItemView.h"
#include "UI/city/science/ScienceRules.h"
#include "UI/framework/dialog/IUniqueDialog.h"
#include "base/DelayCaller.h"

namespace engine {
class Button;
class ImageView;
class LoadingBar;
class Text;
} // namespace engine

/// The research being studied: its progress, its countdown, and the price of finishing it now, which falls as the
/// time runs out. It closes itself when the study ends.
class ScienceTreeSkill_First : public IUniqueDialog<ScienceTreeSkill_First> {
public:
    using ShowData = ScienceTreeSkillData_Info;

    ScienceTreeSkill_First();
    ~ScienceTreeSkill_First() override;

    void handleCustomData(const ShowData& data) { initBaseData(&data, m_item); }
    void initData(const ShowData&) {}

    const char* getUIFilePath() const override { return m_item.layout.c_str(); }

    void updateGoldNum();
    void updateLoadingBarInfo();
    void onClickQuickUpdate();
    void onClickSpeedByItem();
    /// Asks, then cancels the study. No control of this dialog's own calls it.
    void onClickCancel();

private:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr&) override;
    void initControls() override;

    ScienceItem m_item;
    ScienceItemView m_view;
    std::string m_usetimeTextId;
    DelayCallerPtr m_refresh;

    engine::Button* m_pBtnScience = nullptr;
    engine::Button* m_pBtnSpeed_up = nullptr;
    engine::Text* m_pTextScience_info = nullptr;
    engine::Text* m_pTextScience_usetime = nullptr;
    engine::Text* m_pTextScience_useglod = nullptr;
    engine::Text* m_pTextGold_num = nullptr;
    engine::LoadingBar* LoadingBar_1 = nullptr;
    engine::Text* m_pTextSpeed_up = nullptr;
    engine::ImageView* m_pImage_1 = nullptr;
};
